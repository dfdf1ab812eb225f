/*
 * Defines the virtual destructor out of line, so deleting a record through a TelemetryBase pointer
 * runs the derived destructor.
 */
#include "telemetrybase.h"

TelemetryBase::~TelemetryBase() = default;
