#ifndef OVFCSFEATURES_H
#define OVFCSFEATURES_H

// Feature ids of the flight-controller telemetry records. A vehicle protocol
// object maps each id of its table to the address (quintptr) of the named
// field inside its own telemetry record; see OVFcsTelemetryDataBase and the
// vehicle record classes for the field types. Where a field is an array the
// address is that of its first element.
enum OVFcsFeature : unsigned int {
    // Shared by every vehicle record.
    FEATURE_TELEMETRY_LINK_COUNTER = 1, // uint8, followed by yokeLinkCounter
    FEATURE_STATUS_FLAGS = 2,           // uint8
    FEATURE_ATTITUDE = 3,               // 3 x float
    FEATURE_ANGULAR_VELOCITY = 4,       // 3 x float
    FEATURE_LOCATION = 5,               // 2 x double
    FEATURE_ALTITUDE = 6,               // double
    FEATURE_VELOCITY_NED = 7,           // 3 x float
    FEATURE_TURN_RATE = 8,              // float
    FEATURE_PDOP = 9,                   // uint8
    FEATURE_HORIZONTAL_ACCURACY = 10,   // float
    FEATURE_SATELLITE_COUNT = 11,       // uint8
    FEATURE_DATE_TIME = 12,             // 6 x uint16: year .. second
    FEATURE_FC_MODE = 13,               // uint8
    FEATURE_FC_MODE_STATUS = 14,        // uint8
    FEATURE_FLIGHT_PHASE = 15,          // uint8
    FEATURE_INFO_CODE = 16,             // uint8, followed by infoCode2
    FEATURE_TARGET_ATTITUDE = 17,       // 3 x float
    FEATURE_DISTANCE_TO_GO = 18,        // float
    FEATURE_ALTITUDE_ACCURACY = 19,     // float
    FEATURE_LATERAL_DISTANCE = 20,      // float
    FEATURE_LATERAL_VELOCITY = 21,      // float
    FEATURE_TARGET_TURN_RATE = 22,      // float
    FEATURE_TARGET_ALTITUDE = 23,       // float
    FEATURE_DEVICE_STATUS = 24,         // uint8
    FEATURE_CAMERA_COUNT = 25,          // uint16
    FEATURE_CPU_USAGE = 26,             // uint8
    FEATURE_TARGET_AIRLINE_NO = 33,     // uint16, followed by targetPositionNo
    FEATURE_TARGET_LOCATION = 34,       // 2 x double
    FEATURE_ACTUATOR_DURATION = 35,     // uint16
    FEATURE_CIRCLE_NO = 36,             // uint8
    FEATURE_SYSTEM_VOLTAGE = 37,        // float, followed by actuatorVoltage
    FEATURE_GROUND_LEVEL = 38,          // float
    FEATURE_TEMPERATURE = 39,           // uint8

    // Multirotor and quad-plane records.
    FEATURE_TARGET_VELOCITY = 65,       // 3 x float
    FEATURE_TARGET_VELOCITY_NED = 66,   // 3 x float
    FEATURE_MANUAL_CONTROL = 67,        // 4 x uint8 (multirotor only)
    FEATURE_MR_FC_OUTPUT = 68,          // 4 x uint8
    FEATURE_MOTOR_CONTROL = 69,         // 8 x uint8 (multirotor only)

    // Fixed-wing and quad-plane records.
    FEATURE_CAS = 129,                  // float, followed by tas
    FEATURE_TARGET_CAS = 130,           // float
    FEATURE_YOKE_CONTROL = 131,         // 4 x uint8 (fixed wing), 5 x uint8 (quad-plane)
    FEATURE_FW_FC_OUTPUT = 132,         // 4 x uint8
    FEATURE_ENGINE_SPEED = 133,         // 2 x uint16

    // Highest id any vehicle record answers.
    FEATURE_VEHICLE_LAST = 133
};

#endif // OVFCSFEATURES_H
