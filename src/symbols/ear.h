// The two ears, as every page, figure and form names them.
#pragma once

enum class Ear { Right, Left };
