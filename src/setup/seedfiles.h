// The seed files setup writes into the destination folder: their names and contents as data.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

enum class SeedValue { Int32, Float, String };

// A seed file holds one value, repeated count times, in the archive encoding.
struct SeedFile {
    const char* name;
    SeedValue kind;
    int count;
    std::int32_t integer = 0;
    float real = 0;
    const char* text = "";
    // Whether a file that cannot be created is reported ("Fail writing on drive C:").
    bool reported = false;
};

namespace SeedFiles {

// The seed file of that name, or null.
const SeedFile* Find(const QString& name);

QByteArray Bytes(const SeedFile& seed);

// Creates or replaces the file in the folder; a reported seed says so when it cannot.
bool Write(const QString& folder, const SeedFile& seed);

}
