/*
 * Supplies the empty BeforeApplication, so callers need no platform test.
 */
#include "platform/processsetup.h"

void ProcessSetup::BeforeApplication()
{
}
