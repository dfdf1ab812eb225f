<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvancedCfgPageForm</name>
    <message>
        <source>DynLandCtrl</source>
        <translation>Dynamic landing</translation>
    </message>
    <message>
        <source>MsgAdvanConfigForm</source>
        <translation>Advanced configuration</translation>
    </message>
    <message>
        <source>MsgAlternateLand</source>
        <translation>Alternate landing</translation>
    </message>
    <message>
        <source>MsgAttitudeSmooth</source>
        <translation>Attitude smoothing</translation>
    </message>
    <message>
        <source>MsgAutoTakOnOff</source>
        <translation>Take-off and landing keys</translation>
    </message>
    <message>
        <source>MsgDatalinkProtection</source>
        <translation>Data-link protection</translation>
    </message>
    <message>
        <source>MsgEjectTakeOff</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgEnduranceProtectForm</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>MsgFlameoutProtection</source>
        <translation>Flame-out protection</translation>
    </message>
    <message>
        <source>MsgFlightPhaseThreshold</source>
        <translation>Flight-phase thresholds</translation>
    </message>
    <message>
        <source>MsgGNCSerialPortConfig</source>
        <translation>Controller serial ports</translation>
    </message>
    <message>
        <source>MsgGPSLostProtectForm</source>
        <translation>GPS-loss protection</translation>
    </message>
    <message>
        <source>MsgGunTakeOff</source>
        <translation>Gun take-off</translation>
    </message>
    <message>
        <source>MsgMRCrashProtection</source>
        <translation>Multirotor crash protection</translation>
    </message>
    <message>
        <source>MsgParachute</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>MsgPayload</source>
        <translation>Payload gimbal</translation>
    </message>
    <message>
        <source>MsgPayloadForm</source>
        <translation>Payload gimbal</translation>
    </message>
    <message>
        <source>MsgPowerProtection</source>
        <translation>Power protection</translation>
    </message>
    <message>
        <source>MsgQPTransferProtection</source>
        <translation>Transition protection</translation>
    </message>
    <message>
        <source>MsgQpConvertControl</source>
        <translation>Quad-plane conversion</translation>
    </message>
    <message>
        <source>MsgSubPageAltLand</source>
        <translation>Alternate landing</translation>
    </message>
    <message>
        <source>MsgSubPageAttitudeSmooth</source>
        <translation>Attitude smoothing</translation>
    </message>
    <message>
        <source>MsgSubPageAutoLiftKeyPara</source>
        <translation>Take-off keys</translation>
    </message>
    <message>
        <source>MsgSubPageDataLinkProtect</source>
        <translation>Data-link protection</translation>
    </message>
    <message>
        <source>MsgSubPageDynLandCtrl</source>
        <translation>Dynamic landing</translation>
    </message>
    <message>
        <source>MsgSubPageEjectTakeOff</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgSubPageEnduranceProtect</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>MsgSubPageGNCComConfig</source>
        <translation>Serial ports</translation>
    </message>
    <message>
        <source>MsgSubPageGPSLostProtect</source>
        <translation>GPS-loss protection</translation>
    </message>
    <message>
        <source>MsgSubPageGunTakeOff</source>
        <translation>Gun take-off</translation>
    </message>
    <message>
        <source>MsgSubPageLimitParaFlightPhase</source>
        <translation>Flight phases</translation>
    </message>
    <message>
        <source>MsgSubPageLowPowerProtection</source>
        <translation>Power protection</translation>
    </message>
    <message>
        <source>MsgSubPageMRCrashProtect</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>MsgSubPageParachute</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>MsgSubPagePayload</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>MsgSubPageQpConvert</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>MsgSubPageTransferProtect</source>
        <translation>Transition protection</translation>
    </message>
    <message>
        <source>MsgSubPageflameoutProtection</source>
        <translation>Flame-out protection</translation>
    </message>
</context>
<context>
    <name>AltLandForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAltLandPara</source>
        <translation>Alternate landing</translation>
    </message>
    <message>
        <source>LabBatLow</source>
        <translation>Low battery</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabConvert</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>LabCrash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEngineStop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LitNoUse</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>LitUse</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>MsgAltLandForm</source>
        <translation>Alternate landing</translation>
    </message>
    <message>
        <source>MsgAltLanding</source>
        <translation>Alternate landing</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>AssignCameraForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbActuatorPWMInfoPara</source>
        <translation>Camera actuator (PWM)</translation>
    </message>
    <message>
        <source>GpbCameraInfoPara</source>
        <translation>Camera trigger</translation>
    </message>
    <message>
        <source>GpbCameraYOCInfoPara</source>
        <translation>Camera yaw control</translation>
    </message>
    <message>
        <source>GpbCameraYOCPara</source>
        <translation>Camera yaw control</translation>
    </message>
    <message>
        <source>LabCYOCEnable</source>
        <translation>Yaw control</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEnableSwt</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFocusTime</source>
        <translation>Focus time</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxAnglarRate</source>
        <translation>Max angular rate</translation>
    </message>
    <message>
        <source>LabMaxAngle</source>
        <translation>Max angle</translation>
    </message>
    <message>
        <source>LabMid</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>LabMilliSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabNum</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>LabOCAngRate</source>
        <translation>Max angular rate</translation>
    </message>
    <message>
        <source>LabOCMaxAngle</source>
        <translation>Max angle</translation>
    </message>
    <message>
        <source>LabRetainTime</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>LabUSec</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>LabUnload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>LitDirtForward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LitDirtReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LitDisabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>MsgActuator</source>
        <translation>Camera actuator</translation>
    </message>
    <message>
        <source>MsgAssignCameraForm</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>MsgCameraInfo</source>
        <translation>Camera trigger</translation>
    </message>
    <message>
        <source>MsgCameraYOC</source>
        <translation>Camera yaw control</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>AssignControlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnPWMVoltPara</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>BtnTabDBus</source>
        <translation>D-BUS</translation>
    </message>
    <message>
        <source>BtnTabPWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>BtnTabSBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbActPWM14ManTunePara</source>
        <translation>PWM1-4 unload</translation>
    </message>
    <message>
        <source>GpbActPWM9ManTunePara</source>
        <translation>PWM9 brake</translation>
    </message>
    <message>
        <source>GpbActuatorPWMInfoPara</source>
        <translation>PWM actuators</translation>
    </message>
    <message>
        <source>GpbActuatorSBUSInfoPara</source>
        <translation>SBUS actuators</translation>
    </message>
    <message>
        <source>GpbMatrixPWMInfoPara</source>
        <translation>PWM control matrix</translation>
    </message>
    <message>
        <source>GpbMatrixSBUSInfoPara</source>
        <translation>SBUS control matrix</translation>
    </message>
    <message>
        <source>GpbPWMVoltPara</source>
        <translation>PWM output voltage</translation>
    </message>
    <message>
        <source>LabCameraPhoto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>LabConfigPwm9ToBrake</source>
        <translation>PWM9 as brake</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlap</source>
        <translation>Flap</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMid</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabNum</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>LabPWM1</source>
        <translation>PWM1</translation>
    </message>
    <message>
        <source>LabPWM10</source>
        <translation>PWM10</translation>
    </message>
    <message>
        <source>LabPWM11</source>
        <translation>PWM11</translation>
    </message>
    <message>
        <source>LabPWM12</source>
        <translation>PWM12</translation>
    </message>
    <message>
        <source>LabPWM13</source>
        <translation>PWM13</translation>
    </message>
    <message>
        <source>LabPWM14</source>
        <translation>PWM14</translation>
    </message>
    <message>
        <source>LabPWM2</source>
        <translation>PWM2</translation>
    </message>
    <message>
        <source>LabPWM3</source>
        <translation>PWM3</translation>
    </message>
    <message>
        <source>LabPWM4</source>
        <translation>PWM4</translation>
    </message>
    <message>
        <source>LabPWM5</source>
        <translation>PWM5</translation>
    </message>
    <message>
        <source>LabPWM6</source>
        <translation>PWM6</translation>
    </message>
    <message>
        <source>LabPWM7</source>
        <translation>PWM7</translation>
    </message>
    <message>
        <source>LabPWM8</source>
        <translation>PWM8</translation>
    </message>
    <message>
        <source>LabPWM9</source>
        <translation>PWM9</translation>
    </message>
    <message>
        <source>LabParachute</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>LabPhoto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabPrcht</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabSBUS1</source>
        <translation>SBUS1</translation>
    </message>
    <message>
        <source>LabSBUS10</source>
        <translation>SBUS10</translation>
    </message>
    <message>
        <source>LabSBUS2</source>
        <translation>SBUS2</translation>
    </message>
    <message>
        <source>LabSBUS3</source>
        <translation>SBUS3</translation>
    </message>
    <message>
        <source>LabSBUS4</source>
        <translation>SBUS4</translation>
    </message>
    <message>
        <source>LabSBUS5</source>
        <translation>SBUS5</translation>
    </message>
    <message>
        <source>LabSBUS6</source>
        <translation>SBUS6</translation>
    </message>
    <message>
        <source>LabSBUS7</source>
        <translation>SBUS7</translation>
    </message>
    <message>
        <source>LabSBUS8</source>
        <translation>SBUS8</translation>
    </message>
    <message>
        <source>LabSBUS9</source>
        <translation>SBUS9</translation>
    </message>
    <message>
        <source>LabThr</source>
        <translation>Thr.</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Thr.</translation>
    </message>
    <message>
        <source>LabUSec</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>LabUnload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LitDirtForward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LitDirtReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LitNormal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LitPhotoMode</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>MsgActuatorPWM</source>
        <translation>PWM actuator</translation>
    </message>
    <message>
        <source>MsgActuatorPWMInfo</source>
        <translation>PWM actuators</translation>
    </message>
    <message>
        <source>MsgActuatorSBUS</source>
        <translation>SBUS actuator</translation>
    </message>
    <message>
        <source>MsgActuatorSBUSInfo</source>
        <translation>SBUS actuators</translation>
    </message>
    <message>
        <source>MsgAllChannel</source>
        <translation>: all channels</translation>
    </message>
    <message>
        <source>MsgAssignControlForm</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControlMatrixPWM</source>
        <translation>PWM control matrix</translation>
    </message>
    <message>
        <source>MsgControlMatrixSBUS</source>
        <translation>SBUS control matrix</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInfomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMatrixPWMInfo</source>
        <translation>PWM control matrix</translation>
    </message>
    <message>
        <source>MsgMatrixSBUSInfo</source>
        <translation>SBUS control matrix</translation>
    </message>
    <message>
        <source>MsgMustDownloadPara</source>
        <translation>Please download these parameters first.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgNotDownloaded</source>
        <translation>has not been downloaded</translation>
    </message>
    <message>
        <source>MsgPWMVoltage</source>
        <translation>PWM output voltage</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPwm9ToBrake</source>
        <translation>PWM9 as brake</translation>
    </message>
    <message>
        <source>MsgSumParaOver100EachChannelContinue</source>
        <translation>The weights of an output add up to more than 100%. Upload anyway?</translation>
    </message>
    <message>
        <source>MsgSyncAllParaNotUpload</source>
        <translation>Not available while all parameters are downloaded or uploaded.</translation>
    </message>
    <message>
        <source>MsgTranportTimeOut</source>
        <translation>The flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>The upload failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>cmFuncDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>cmFuncEnable</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>AttitudeSmoothForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAttitudeSmoothPara</source>
        <translation>Attitude smoothing</translation>
    </message>
    <message>
        <source>GpbIMUFilterPara</source>
        <translation>IMU measurement filter</translation>
    </message>
    <message>
        <source>GpbIMULowPassFilterPara</source>
        <translation>IMU low-pass filter</translation>
    </message>
    <message>
        <source>GpbMRAngRateFilterPara</source>
        <translation>MR angular rate filter</translation>
    </message>
    <message>
        <source>GpbMRILCtrlPara</source>
        <translation>MR inner-loop control</translation>
    </message>
    <message>
        <source>GpbTarAttRateLimitPara</source>
        <translation>Target attitude rate limit</translation>
    </message>
    <message>
        <source>LabAccXHertz</source>
        <translation>Accel. X:</translation>
    </message>
    <message>
        <source>LabAccYHertz</source>
        <translation>Accel. Y:</translation>
    </message>
    <message>
        <source>LabAccZHertz</source>
        <translation>Accel. Z:</translation>
    </message>
    <message>
        <source>LabAcceleration </source>
        <translation>Acceleration:</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCtrlMode</source>
        <translation>Control mode:</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFWPitch</source>
        <translation>FW pitch:</translation>
    </message>
    <message>
        <source>LabFWRoll</source>
        <translation>FW roll:</translation>
    </message>
    <message>
        <source>LabFWRudder</source>
        <translation>FW rudder:</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabGyroXHertz</source>
        <translation>Gyro X:</translation>
    </message>
    <message>
        <source>LabGyroYHertz</source>
        <translation>Gyro Y:</translation>
    </message>
    <message>
        <source>LabGyroZHertz</source>
        <translation>Gyro Z:</translation>
    </message>
    <message>
        <source>LabHz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMRAngleRate</source>
        <translation>MR angular rate:</translation>
    </message>
    <message>
        <source>LabMRPitch</source>
        <translation>MR pitch:</translation>
    </message>
    <message>
        <source>LabMRRoll</source>
        <translation>MR roll:</translation>
    </message>
    <message>
        <source>LabMode</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>LabPitchRateLimit</source>
        <translation>Pitch rate limit:</translation>
    </message>
    <message>
        <source>LabRollRateLimit</source>
        <translation>Roll rate limit:</translation>
    </message>
    <message>
        <source>LabXHertz</source>
        <translation>X axis:</translation>
    </message>
    <message>
        <source>LabYHertz</source>
        <translation>Y axis:</translation>
    </message>
    <message>
        <source>LabZHertz</source>
        <translation>Z axis:</translation>
    </message>
    <message>
        <source>LagAnglarRate</source>
        <translation>Angular rate:</translation>
    </message>
    <message>
        <source>MsgAttitudeSmooth</source>
        <translation>Attitude smoothing</translation>
    </message>
    <message>
        <source>MsgAttitudeSmotthForm</source>
        <translation>Attitude smoothing</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgIMUFilter</source>
        <translation>IMU measurement filter</translation>
    </message>
    <message>
        <source>MsgIMULowPassedFilter</source>
        <translation>IMU low-pass filter</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAngRateFilter</source>
        <translation>MR angular rate filter</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgTargetAttitudeRateLimit</source>
        <translation>Target attitude rate limit</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>AutoLiftKeyParaForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnTaLandPara</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>BtnTabTOPara</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAutoLandPara</source>
        <translation>Landing thresholds</translation>
    </message>
    <message>
        <source>GpbAutoLandParaEx</source>
        <translation>Landing, extended</translation>
    </message>
    <message>
        <source>GpbAutoLandParaEx2</source>
        <translation>Landing, engine</translation>
    </message>
    <message>
        <source>GpbFWGroup</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>GpbFWtoMRConvertPara</source>
        <translation>Conversion to multirotor</translation>
    </message>
    <message>
        <source>GpbFallOffPara</source>
        <translation>Homing and descent</translation>
    </message>
    <message>
        <source>GpbFrontThrustResistWindPara</source>
        <translation>Forward thrust against wind</translation>
    </message>
    <message>
        <source>GpbMRGroup</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>GpbMRTakeOffEx3CtrlPara</source>
        <translation>Tilted take-off</translation>
    </message>
    <message>
        <source>GpbTakeOffEx2CtrlPara</source>
        <translation>Take-off, extended</translation>
    </message>
    <message>
        <source>GpbTakeOffPara</source>
        <translation>Automatic take-off</translation>
    </message>
    <message>
        <source>LabAutoShutDownEng</source>
        <translation>Engine shutdown</translation>
    </message>
    <message>
        <source>LabAutoStart</source>
        <translation>Engine auto start</translation>
    </message>
    <message>
        <source>LabAutoStartHeightTh</source>
        <translation>Start height</translation>
    </message>
    <message>
        <source>LabCheckRPM</source>
        <translation>Check rpm</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDesHeightThrd</source>
        <translation>Descent threshold</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEngineRPMTh</source>
        <translation>Rpm threshold</translation>
    </message>
    <message>
        <source>LabFTRWCoeff</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>LabFThrustRWind</source>
        <translation>Thrust against wind</translation>
    </message>
    <message>
        <source>LabFThrustRWindHeight</source>
        <translation>Thrust height</translation>
    </message>
    <message>
        <source>LabFThustResistWind</source>
        <translation>Thrust against wind</translation>
    </message>
    <message>
        <source>LabFWAngle</source>
        <translation>FW climb angle</translation>
    </message>
    <message>
        <source>LabFWHeight</source>
        <translation>FW climb height</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlyModeBevel</source>
        <translation>Tilted climb</translation>
    </message>
    <message>
        <source>LabHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabHeightThrd</source>
        <translation>Height threshold</translation>
    </message>
    <message>
        <source>LabHeightThreshold</source>
        <translation>Height threshold</translation>
    </message>
    <message>
        <source>LabHoldTimeBevel</source>
        <translation>Tilted climb time</translation>
    </message>
    <message>
        <source>LabHomingHeight</source>
        <translation>Homing height</translation>
    </message>
    <message>
        <source>LabHomingVelocity</source>
        <translation>Descent speed</translation>
    </message>
    <message>
        <source>LabHomingVelocity5m</source>
        <translation>Speed below 5 m</translation>
    </message>
    <message>
        <source>LabHoverTime</source>
        <translation>Hover time</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLateralOffsetThreshold</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLockCAS</source>
        <translation>Lock airspeed</translation>
    </message>
    <message>
        <source>LabLockYaw</source>
        <translation>Lock yaw</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPer</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPresetHeight</source>
        <translation>Preset height</translation>
    </message>
    <message>
        <source>LabRPM</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>LabRelAltSigThrd</source>
        <translation>Altimeter threshold</translation>
    </message>
    <message>
        <source>LabRiseVelocity</source>
        <translation>Climb speed</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabTarCAS</source>
        <translation>Target airspeed</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabThrustThrd</source>
        <translation>Thrust threshold</translation>
    </message>
    <message>
        <source>LePercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LitDisabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitLock</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>LitUnLock</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>MsgAutoLandEx</source>
        <translation>Landing, extended</translation>
    </message>
    <message>
        <source>MsgAutoLandEx2</source>
        <translation>Landing, engine</translation>
    </message>
    <message>
        <source>MsgAutoLandThreshold</source>
        <translation>Landing thresholds</translation>
    </message>
    <message>
        <source>MsgAutoLiftKeyParaForm</source>
        <translation>Take-off and landing</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWtoMRConvert</source>
        <translation>Conversion to multirotor</translation>
    </message>
    <message>
        <source>MsgFallOff</source>
        <translation>Homing and descent</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFrontResistWind</source>
        <translation>Forward thrust against wind</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAutoTakeOffEx3</source>
        <translation>Tilted take-off</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgTakeOff</source>
        <translation>Automatic take-off</translation>
    </message>
    <message>
        <source>MsgTakeOffEx2</source>
        <translation>Take-off, extended</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>BasicCfgPageForm</name>
    <message>
        <source>MsgAssignControl</source>
        <translation>Actuator assignment</translation>
    </message>
    <message>
        <source>MsgBasicConfigForm</source>
        <translation>Basic configuration</translation>
    </message>
    <message>
        <source>MsgBasicProfileFlight</source>
        <translation>Basic flight profile</translation>
    </message>
    <message>
        <source>MsgCamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>MsgComLink</source>
        <translation>Communication link</translation>
    </message>
    <message>
        <source>MsgInstallationGuide</source>
        <translation>Installation guide</translation>
    </message>
    <message>
        <source>MsgMRControlAllocation</source>
        <translation>MR control allocation</translation>
    </message>
    <message>
        <source>MsgPageInstallationGuide</source>
        <translation>Installation guide</translation>
    </message>
    <message>
        <source>MsgQPControlAllocation</source>
        <translation>QP control allocation</translation>
    </message>
    <message>
        <source>MsgSubPageAssignCamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>MsgSubPageAssignControl</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>MsgSubPageBasicProfileFlight</source>
        <translation>Flight profile</translation>
    </message>
    <message>
        <source>MsgSubPageComLinkCfg</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>MsgSubPageCtrlAlloc</source>
        <translation>Control allocation</translation>
    </message>
    <message>
        <source>MsgSubPageTACHEleStarter</source>
        <translation>Engine starter</translation>
    </message>
    <message>
        <source>MsgSubPageTRCtrlAlloc</source>
        <translation>Tilt-rotor allocation</translation>
    </message>
    <message>
        <source>MsgSubPageTaskServos</source>
        <translation>Task servos</translation>
    </message>
    <message>
        <source>MsgSubPageYokeModePara</source>
        <translation>RC modes</translation>
    </message>
    <message>
        <source>MsgSubPageYokeTest</source>
        <translation>RC test</translation>
    </message>
    <message>
        <source>MsgTachometerElectricStarter</source>
        <translation>Tachometer and electric starter</translation>
    </message>
    <message>
        <source>MsgTaskServos</source>
        <translation>Task servos</translation>
    </message>
    <message>
        <source>MsgTiltRotorControlAllocation</source>
        <translation>Tilt-rotor control allocation</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC mode limits</translation>
    </message>
</context>
<context>
    <name>BasicFlightCaverBaseForm</name>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDownloadFailedTimeOut</source>
        <translation>The download failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Guidance gains</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInfomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMRLocationVel</source>
        <translation>Position to velocity</translation>
    </message>
    <message>
        <source>MsgMRLocationVelAttr</source>
        <translation>Velocity to attitude</translation>
    </message>
    <message>
        <source>MsgMustDownloadFirst</source>
        <translation>Download all these limits from the flight controller, or import them from a parameter file, before uploading.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>The upload failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgVVel</source>
        <translation>Height to vertical speed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC mode limits</translation>
    </message>
</context>
<context>
    <name>BasicFlightCaverFWForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAutoFlyPara</source>
        <translation>Automatic flight limits</translation>
    </message>
    <message>
        <source>GpbYokeModePara</source>
        <translation>RC mode limits</translation>
    </message>
    <message>
        <source>LabAirSpeedMax</source>
        <translation>Max airspeed</translation>
    </message>
    <message>
        <source>LabAirSpeedMin</source>
        <translation>Min airspeed</translation>
    </message>
    <message>
        <source>LabClimbAngleMax</source>
        <translation>Max climb angle</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCruiseAirSpeed</source>
        <translation>Cruise airspeed</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDiveAngleMax</source>
        <translation>Max dive angle</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPitchLimit</source>
        <translation>Pitch limit</translation>
    </message>
    <message>
        <source>LabRollLimit</source>
        <translation>Roll limit</translation>
    </message>
    <message>
        <source>LabRollMax</source>
        <translation>Max bank angle</translation>
    </message>
    <message>
        <source>LabThrottleMax</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabThrottleMin</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDownloadFailedTimeOut</source>
        <translation>The download failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Guidance gains</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInfomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMRLocationVel</source>
        <translation>Position to velocity</translation>
    </message>
    <message>
        <source>MsgMRLocationVelAttr</source>
        <translation>Velocity to attitude</translation>
    </message>
    <message>
        <source>MsgMustDownloadFirst</source>
        <translation>Download all these limits from the flight controller, or import them from a parameter file, before uploading.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>The upload failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgVVel</source>
        <translation>Height to vertical speed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC mode limits</translation>
    </message>
</context>
<context>
    <name>BasicFlightCaverMRForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAutoFlyPara</source>
        <translation>Automatic flight limits</translation>
    </message>
    <message>
        <source>GpbYokeModePara</source>
        <translation>RC mode limits</translation>
    </message>
    <message>
        <source>LabAscentVMax</source>
        <translation>Max climb speed</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabDescendVMax</source>
        <translation>Max sink speed</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEularLimit</source>
        <translation>Attitude limit</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLevelVMax</source>
        <translation>Max level speed</translation>
    </message>
    <message>
        <source>LabMRAscentVMax</source>
        <translation>MR climb speed</translation>
    </message>
    <message>
        <source>LabMRDescendVMax</source>
        <translation>MR sink speed</translation>
    </message>
    <message>
        <source>LabMREularLimit</source>
        <translation>MR attitude limit</translation>
    </message>
    <message>
        <source>LabMRLevelVMax</source>
        <translation>MR level speed</translation>
    </message>
    <message>
        <source>LabMRYawVMax</source>
        <translation>MR yaw rate</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabYawAngleVMax</source>
        <translation>Max yaw rate</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDownloadFailedTimeOut</source>
        <translation>The download failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Guidance gains</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInfomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMRLocationVel</source>
        <translation>Position to velocity</translation>
    </message>
    <message>
        <source>MsgMRLocationVelAttr</source>
        <translation>Velocity to attitude</translation>
    </message>
    <message>
        <source>MsgMustDownloadFirst</source>
        <translation>Download all these limits from the flight controller, or import them from a parameter file, before uploading.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>The upload failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgVVel</source>
        <translation>Height to vertical speed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC mode limits</translation>
    </message>
</context>
<context>
    <name>BasicFlightCaverQPForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAutoFlyPara</source>
        <translation>Automatic flight limits</translation>
    </message>
    <message>
        <source>GpbFWAutoFlyPara</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>GpbFWYokeModePara</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>GpbMRAutoFlyPara</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>GpbMRYokeModePara</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>GpbYokeModePara</source>
        <translation>RC mode limits</translation>
    </message>
    <message>
        <source>LabAirSpeedMax</source>
        <translation>Max airspeed</translation>
    </message>
    <message>
        <source>LabAirSpeedMin</source>
        <translation>Min airspeed</translation>
    </message>
    <message>
        <source>LabAscentVMax</source>
        <translation>Max climb speed</translation>
    </message>
    <message>
        <source>LabClimbAngleMax</source>
        <translation>Max climb angle</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCruiseAirSpeed</source>
        <translation>Cruise airspeed</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabDescendVMax</source>
        <translation>Max sink speed</translation>
    </message>
    <message>
        <source>LabDiveAngleMax</source>
        <translation>Max dive angle</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEularLimit</source>
        <translation>Attitude limit</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLevelVMax</source>
        <translation>Max level speed</translation>
    </message>
    <message>
        <source>LabMRAscentVMax</source>
        <translation>MR climb speed</translation>
    </message>
    <message>
        <source>LabMRDescendVMax</source>
        <translation>MR sink speed</translation>
    </message>
    <message>
        <source>LabMREularLimit</source>
        <translation>MR attitude limit</translation>
    </message>
    <message>
        <source>LabMRLevelVMax</source>
        <translation>MR level speed</translation>
    </message>
    <message>
        <source>LabMRYawVMax</source>
        <translation>MR yaw rate</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPitchLimit</source>
        <translation>Pitch limit</translation>
    </message>
    <message>
        <source>LabQPTranVel</source>
        <translation>Transition speed</translation>
    </message>
    <message>
        <source>LabRollLimit</source>
        <translation>Roll limit</translation>
    </message>
    <message>
        <source>LabRollMax</source>
        <translation>Max bank angle</translation>
    </message>
    <message>
        <source>LabThrottleMax</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabThrottleMin</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>LabYawAngleVMax</source>
        <translation>Max yaw rate</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDownloadFailedTimeOut</source>
        <translation>The download failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Guidance gains</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInfomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMRLocationVel</source>
        <translation>Position to velocity</translation>
    </message>
    <message>
        <source>MsgMRLocationVelAttr</source>
        <translation>Velocity to attitude</translation>
    </message>
    <message>
        <source>MsgMustDownloadFirst</source>
        <translation>Download all these limits from the flight controller, or import them from a parameter file, before uploading.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>The upload failed: the flight controller did not answer. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgVVel</source>
        <translation>Height to vertical speed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC mode limits</translation>
    </message>
</context>
<context>
    <name>BasicProfileFlightForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnRead</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbBasicProfileOfFlight</source>
        <translation>Basic flight profile</translation>
    </message>
    <message>
        <source>GpbFlightDynPara</source>
        <translation>Flight dynamics</translation>
    </message>
    <message>
        <source>GpbGNCModePara</source>
        <translation>GNC modes</translation>
    </message>
    <message>
        <source>GpbGlidePara</source>
        <translation>Glide</translation>
    </message>
    <message>
        <source>GpbHomePointDefPara</source>
        <translation>Home point defaults</translation>
    </message>
    <message>
        <source>GpbRouteMerge</source>
        <translation>Route merge</translation>
    </message>
    <message>
        <source>LaMmeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabAngleAttack</source>
        <translation>Angle of attack</translation>
    </message>
    <message>
        <source>LabAssemCtrl</source>
        <translation>Assembly control</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCrashProtectMode</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>LabCruiseVelocity</source>
        <translation>Cruise speed</translation>
    </message>
    <message>
        <source>LabDeltThr</source>
        <translation>Throttle rate</translation>
    </message>
    <message>
        <source>LabDynLand</source>
        <translation>Landing mode</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEngineNumber</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>LabEngineThrustMax</source>
        <translation>Max engine thrust</translation>
    </message>
    <message>
        <source>LabFallOffMode</source>
        <translation>Fall-off mode</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlightWeight</source>
        <translation>Flight weight</translation>
    </message>
    <message>
        <source>LabGNCWeight</source>
        <translation>Flight weight</translation>
    </message>
    <message>
        <source>LabGlideRatio</source>
        <translation>Glide ratio</translation>
    </message>
    <message>
        <source>LabHeightProtect</source>
        <translation>Height guard</translation>
    </message>
    <message>
        <source>LabHomeDirection</source>
        <translation>Home direction</translation>
    </message>
    <message>
        <source>LabHomePointMode</source>
        <translation>Home point mode</translation>
    </message>
    <message>
        <source>LabInstalledAngleWing</source>
        <translation>Wing incidence</translation>
    </message>
    <message>
        <source>LabLandMode</source>
        <translation>Landing mode</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMRLandAction</source>
        <translation>MR landing action</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPercentPerSec</source>
        <translation>%/s</translation>
    </message>
    <message>
        <source>LabPrchtedAction</source>
        <translation>After parachute</translation>
    </message>
    <message>
        <source>LabRadius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>LabRecoveryPointType</source>
        <translation>Recovery point</translation>
    </message>
    <message>
        <source>LabRelHeight</source>
        <translation>Rel. height</translation>
    </message>
    <message>
        <source>LabRetrieveMode</source>
        <translation>Recovery mode</translation>
    </message>
    <message>
        <source>LabRouteMerge</source>
        <translation>Route merge</translation>
    </message>
    <message>
        <source>LabStallDevation</source>
        <translation>Stall margin</translation>
    </message>
    <message>
        <source>LabStallSpeed</source>
        <translation>Stall speed</translation>
    </message>
    <message>
        <source>LabTachometerFrequency</source>
        <translation>Tachometer pulses</translation>
    </message>
    <message>
        <source>LabTakeOffMode</source>
        <translation>Take-off mode</translation>
    </message>
    <message>
        <source>LabTransformVelocity</source>
        <translation>Transition speed</translation>
    </message>
    <message>
        <source>LabTurnMode</source>
        <translation>Turn mode</translation>
    </message>
    <message>
        <source>LabUseParachute</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LabUseSBUS</source>
        <translation>SBUS receiver</translation>
    </message>
    <message>
        <source>LabVelocity</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Labkilogram</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>LitAnticlockwise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>LitAutoCatch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LitClockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>LitCombination</source>
        <translation>Combined</translation>
    </message>
    <message>
        <source>LitDynRecovery</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>LitDynRetrieve</source>
        <translation>Dynamic recovery</translation>
    </message>
    <message>
        <source>LitFallOffPrcht</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LitFallOffRun</source>
        <translation>Runway</translation>
    </message>
    <message>
        <source>LitFixedPtRetrieve</source>
        <translation>Fixed point</translation>
    </message>
    <message>
        <source>LitHeightProtect</source>
        <translation>Keep height</translation>
    </message>
    <message>
        <source>LitHitNet</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>LitImmLift</source>
        <translation>Climb at once</translation>
    </message>
    <message>
        <source>LitIndependent</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>LitLockHead</source>
        <translation>Lock heading</translation>
    </message>
    <message>
        <source>LitMRProtectTopLand</source>
        <translation>MR landing</translation>
    </message>
    <message>
        <source>LitManulSet</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>LitPointTakeOff</source>
        <translation>From the point</translation>
    </message>
    <message>
        <source>LitPrcht</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LitPrchtNo</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>LitPrchtProtectNo</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LitPrchtProtectYes</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LitPrchtYes</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>LitRecoveryDynPoint</source>
        <translation>Moving point</translation>
    </message>
    <message>
        <source>LitRecoveryStablePoint</source>
        <translation>Fixed point</translation>
    </message>
    <message>
        <source>LitSBUSNo</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>LitSBUSYes</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>LitSelfStabilizing</source>
        <translation>Self-stabilizing</translation>
    </message>
    <message>
        <source>LitStableHeadRate</source>
        <translation>Hold heading rate</translation>
    </message>
    <message>
        <source>LitStandBy</source>
        <translation>Stand by</translation>
    </message>
    <message>
        <source>LitTakeOffGun</source>
        <translation>Gun</translation>
    </message>
    <message>
        <source>LitTakeOffLaunch</source>
        <translation>Catapult</translation>
    </message>
    <message>
        <source>LitTakeOffRun</source>
        <translation>Runway</translation>
    </message>
    <message>
        <source>LitTurnModeALL</source>
        <translation>All</translation>
    </message>
    <message>
        <source>LitTurnModeELE</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>LitUseBeacon</source>
        <translation>Beacon</translation>
    </message>
    <message>
        <source>LitUseGuidePoint</source>
        <translation>Via guide point</translation>
    </message>
    <message>
        <source>MsgBaiscProfileFlightForm</source>
        <translation>Basic flight profile</translation>
    </message>
    <message>
        <source>MsgBasicProfileFlight</source>
        <translation>Basic flight profile</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWGlideParameter</source>
        <translation>Glide ratio</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGNCModeConfigure</source>
        <translation>GNC modes</translation>
    </message>
    <message>
        <source>MsgHomePointDefaultPara</source>
        <translation>Home point defaults</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgRouteMerge</source>
        <translation>Route merge</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>CaliMagPageForm</name>
    <message>
        <source>BtnOpen</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>BtnSend</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnShowOscillograph</source>
        <translation>Show oscillograph</translation>
    </message>
    <message>
        <source>BtnStart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>BtnStop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>BtnStopOscillograph</source>
        <translation>Stop oscillograph</translation>
    </message>
    <message>
        <source>CBxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>CbxnAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cmb300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>CmbAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>GpbCalibrationInformation</source>
        <translation>Built-in compass result</translation>
    </message>
    <message>
        <source>GpbExternalCalibrationInformation</source>
        <translation>External compass result</translation>
    </message>
    <message>
        <source>GpbExternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>GpbMagneticCalibration</source>
        <translation>Magnetometer calibration</translation>
    </message>
    <message>
        <source>LabCollectNum</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>LabCollectionProgress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>LabDataX</source>
        <translation>X</translation>
    </message>
    <message>
        <source>LabDataY</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>LabDataZ</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>LabFlatXYScatter</source>
        <translation>XY plane</translation>
    </message>
    <message>
        <source>LabFlatXZScatter</source>
        <translation>XZ plane</translation>
    </message>
    <message>
        <source>LabFlatYZScatter</source>
        <translation>YZ plane</translation>
    </message>
    <message>
        <source>LabHardMagPara</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>LabMagDecDataWrong</source>
        <translation>Result out of limits: calibrate again</translation>
    </message>
    <message>
        <source>LabMagDeclination</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabSoftMagPara</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>MsgCaliMagForm</source>
        <translation>Magnetometer calibration</translation>
    </message>
    <message>
        <source>MsgCalibrationFailed</source>
        <translation>The calibration collected its largest number of samples without a result and has been stopped. Turn the aircraft slowly through every direction and start again.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgMagDeclinationInvalid</source>
        <translation>The declination must be a number of degrees from -3276.8 to 3276.7. Nothing was sent; correct it and send again.</translation>
    </message>
    <message>
        <source>MsgSendingExeternalSoftHardMagFailed</source>
        <translation>The controller did not take the external compass calibration. Send it again, or calibrate again.</translation>
    </message>
    <message>
        <source>MsgSendingSoftHardMagFailed</source>
        <translation>The controller did not take the built-in compass calibration. Send it again, or calibrate again.</translation>
    </message>
</context>
<context>
    <name>CommunicationCfgDialog</name>
    <message>
        <source>BtnClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>BtnOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>BtnSearchSerialPort</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>GpbFCCommunictiaonConfig</source>
        <translation>Flight controller link</translation>
    </message>
    <message>
        <source>LabBaudRate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>LabGNCIP</source>
        <translation>Flight controller IP</translation>
    </message>
    <message>
        <source>LabGNCPeerPort</source>
        <translation>Flight controller port</translation>
    </message>
    <message>
        <source>LabLocalPort</source>
        <translation>Local port</translation>
    </message>
    <message>
        <source>LabSearchSerialPort</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>MsgDriverSerialPortConnected</source>
        <translation>Serial port opened</translation>
    </message>
    <message>
        <source>MsgDriverSerialPortDisconnected</source>
        <translation>Serial port closed.</translation>
    </message>
    <message>
        <source>MsgDriverSerialPortOpenFailed</source>
        <translation>Cannot open the serial port</translation>
    </message>
    <message>
        <source>MsgDriverUDPConnectFailed</source>
        <translation>Cannot open the UDP link</translation>
    </message>
    <message>
        <source>MsgDriverUDPConnected</source>
        <translation>UDP link opened</translation>
    </message>
    <message>
        <source>MsgDriverUDPDisconnected</source>
        <translation>UDP link closed.</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgFCCommunicationConfig</source>
        <translation>Link settings</translation>
    </message>
    <message>
        <source>MsgFCCommunictiaonConfig</source>
        <translation>Flight controller link</translation>
    </message>
    <message>
        <source>MsgInvalidIPv4Address</source>
        <translation>Invalid IPv4 address</translation>
    </message>
    <message>
        <source>MsgInvalidLocalPort</source>
        <translation>Invalid local port</translation>
    </message>
    <message>
        <source>MsgInvalidPeerPort</source>
        <translation>Invalid flight controller port</translation>
    </message>
    <message>
        <source>MsgLocalPortNotBound</source>
        <translation>This station could not bind its local port</translation>
    </message>
    <message>
        <source>MsgLocalPortNotBoundHint</source>
        <translation>Close the program that uses this port (another station?) or choose another local port.</translation>
    </message>
    <message>
        <source>MsgMustSelectBaudRate</source>
        <translation>Please choose a baud rate.</translation>
    </message>
    <message>
        <source>MsgMustSelectSerialport</source>
        <translation>Please choose a serial port.</translation>
    </message>
    <message>
        <source>MsgNotSelectAnyDevice</source>
        <translation>Please choose UDP or a serial port.</translation>
    </message>
    <message>
        <source>MsgSerialPortMissing</source>
        <translation>not present</translation>
    </message>
    <message>
        <source>MsgWarning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>RdbSerialPortMode</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>RdbUDPMode</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>ConstDefineSignleton</name>
    <message>
        <source>MsgEquidistantTakePhoto</source>
        <translation>Photos by distance</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeAirspeedRC</source>
        <translation>RC attitude and airspeed</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeAirspeedRCFW</source>
        <translation>RC attitude and airspeed (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudePositionRC</source>
        <translation>RC attitude with position hold</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudePositionRCMR</source>
        <translation>RC attitude with position hold (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeRC</source>
        <translation>RC attitude</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeRCMR</source>
        <translation>RC attitude (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeThrottleRCFW</source>
        <translation>RC attitude and throttle (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMAtttitudeThrottleRC</source>
        <translation>RC attitude and throttle</translation>
    </message>
    <message>
        <source>MsgFCSMCatapultTakeOff</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgFCSMGroundMantain</source>
        <translation>Ground maintenance</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLand</source>
        <translation>Landing at home</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLandMR</source>
        <translation>Landing at home (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFCSMHomingFW</source>
        <translation>Homing (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMHoverEight</source>
        <translation>Figure eight</translation>
    </message>
    <message>
        <source>MsgFCSMHoverLeft</source>
        <translation>Circle left</translation>
    </message>
    <message>
        <source>MsgFCSMHoverRight</source>
        <translation>Circle right</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLand</source>
        <translation>Level landing</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLandMR</source>
        <translation>Level landing (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMParachuteLand</source>
        <translation>Parachute landing</translation>
    </message>
    <message>
        <source>MsgFCSMReadyToTakeOffRC</source>
        <translation>Ready for RC take-off</translation>
    </message>
    <message>
        <source>MsgFCSMRuleLand</source>
        <translation>Planned landing</translation>
    </message>
    <message>
        <source>MsgFCSMSurfaceRC</source>
        <translation>RC control surfaces</translation>
    </message>
    <message>
        <source>MsgFCSMSurfaceRCFW</source>
        <translation>RC control surfaces (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingLand</source>
        <translation>Runway landing</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingTakeOff</source>
        <translation>Runway take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTopLand</source>
        <translation>Landing at the top point</translation>
    </message>
    <message>
        <source>MsgFCSMTopLandMR</source>
        <translation>Landing at the top point (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMUrgentHomeFlameouted</source>
        <translation>Emergency return after flame-out</translation>
    </message>
    <message>
        <source>MsgFCSMVelocityPositionRC</source>
        <translation>RC velocity with position hold</translation>
    </message>
    <message>
        <source>MsgFCSMVelocityPositionRCMR</source>
        <translation>RC velocity with position hold (MR)</translation>
    </message>
    <message>
        <source>MsgFHFSHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFHFSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFHMSClimbing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFHMSHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFHMSHovering</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFHMSOrient</source>
        <translation>Turning to home</translation>
    </message>
    <message>
        <source>MsgFHMSStart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>MsgFLFSCruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>MsgFLFSDecline</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>MsgFLFSLanded</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>MsgFLFSRampDown</source>
        <translation>Glide slope</translation>
    </message>
    <message>
        <source>MsgFLFSRool2Plan</source>
        <translation>Flare</translation>
    </message>
    <message>
        <source>MsgFLFSThroughField</source>
        <translation>Crossing the field edge</translation>
    </message>
    <message>
        <source>MsgFLMSAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFLMSAimDir</source>
        <translation>Aligning heading</translation>
    </message>
    <message>
        <source>MsgFLMSArriveWaypoint</source>
        <translation>Waypoint reached</translation>
    </message>
    <message>
        <source>MsgFLMSClambing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFLMSDecline</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>MsgFLMSFlyToWaypoint</source>
        <translation>Flying to the waypoint</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingControl</source>
        <translation>Heading control</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingWaypoint</source>
        <translation>Turning to the waypoint</translation>
    </message>
    <message>
        <source>MsgFLMSHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFLMSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFLMSLanded</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>MsgFLMSLeteralOffsetControl</source>
        <translation>Lateral offset control</translation>
    </message>
    <message>
        <source>MsgFLMSSlowDown</source>
        <translation>Slowing down</translation>
    </message>
    <message>
        <source>MsgFPMFFlyingtoWaypoint</source>
        <translation>Flying to the waypoint</translation>
    </message>
    <message>
        <source>MsgFPMFHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFPMMAdjustHeight</source>
        <translation>Adjusting height</translation>
    </message>
    <message>
        <source>MsgFPMMAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFPMMFlyingtoWaypoint</source>
        <translation>Flying to the waypoint</translation>
    </message>
    <message>
        <source>MsgFPMMHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFPMMHoverWait</source>
        <translation>Hovering and waiting</translation>
    </message>
    <message>
        <source>MsgFPMMReadyHome</source>
        <translation>Ready to return home</translation>
    </message>
    <message>
        <source>MsgFPMMSlowHover</source>
        <translation>Slowing to hover</translation>
    </message>
    <message>
        <source>MsgFPSWaypoint</source>
        <translation>Waypoint</translation>
    </message>
    <message>
        <source>MsgFTMSCLimbing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFTMSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFTMSStartTakeOff</source>
        <translation>Starting take-off</translation>
    </message>
    <message>
        <source>MsgFTQSCLimbMR</source>
        <translation>Climbing (MR)</translation>
    </message>
    <message>
        <source>MsgFTQSClimbFW</source>
        <translation>Climbing (FW)</translation>
    </message>
    <message>
        <source>MsgFTQSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFTQSModeChanged</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>MsgFTQSTakeOff</source>
        <translation>Taking off</translation>
    </message>
    <message>
        <source>MsgFlightPhaseCruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>MsgFlightPhaseGround</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>MsgFlightPhaseLand</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgFlightPhaseTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFlightPhaseUnknown</source>
        <translation>Unknown phase</translation>
    </message>
    <message>
        <source>MsgGNCHome</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>MsgGNCHomeMode</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>MsgGNCHover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>MsgGNCLand</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgGNCLandMode</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>MsgGNCNotJump</source>
        <translation>No jump</translation>
    </message>
    <message>
        <source>MsgGNCRoute</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>MsgGNCRouteMode</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>MsgGNCWait</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>MsgGNCYoke</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>MsgImmediateLift</source>
        <translation>Climb at once</translation>
    </message>
    <message>
        <source>MsgImmediateTakePhoto</source>
        <translation>Take a photo at once</translation>
    </message>
    <message>
        <source>MsgIsochronousTakePhoto</source>
        <translation>Photos by time</translation>
    </message>
    <message>
        <source>MsgLooper</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>MsgMakeTakeOffDone</source>
        <translation>Take-off done</translation>
    </message>
    <message>
        <source>MsgMarkATRKTooLarge</source>
        <translation>Track error too large</translation>
    </message>
    <message>
        <source>MsgMarkArrLandPoint</source>
        <translation>Landing point reached</translation>
    </message>
    <message>
        <source>MsgMarkBatTooLowP2</source>
        <translation>Battery critically low</translation>
    </message>
    <message>
        <source>MsgMarkBatteryTooLow</source>
        <translation>Battery low</translation>
    </message>
    <message>
        <source>MsgMarkEngFlamoutProt</source>
        <translation>Engine flame-out protection</translation>
    </message>
    <message>
        <source>MsgMarkGNC</source>
        <translation>Flight controller</translation>
    </message>
    <message>
        <source>MsgMarkGcs</source>
        <translation>Ground station</translation>
    </message>
    <message>
        <source>MsgMarkHoverDone</source>
        <translation>Hover done</translation>
    </message>
    <message>
        <source>MsgMarkInitial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>MsgMarkJoystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>MsgMarkJumpRoutes</source>
        <translation>Route jump</translation>
    </message>
    <message>
        <source>MsgMarkLandDone</source>
        <translation>Landing done</translation>
    </message>
    <message>
        <source>MsgMarkLostDatalink</source>
        <translation>Data link lost</translation>
    </message>
    <message>
        <source>MsgMarkLostRC</source>
        <translation>RC lost</translation>
    </message>
    <message>
        <source>MsgMarkManualSwitch</source>
        <translation>Manual switch</translation>
    </message>
    <message>
        <source>MsgMarkParachute</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>MsgMarkServoVoltTooLowP2</source>
        <translation>Servo voltage critically low</translation>
    </message>
    <message>
        <source>MsgMarkSwitchFwMode</source>
        <translation>Switched to fixed-wing mode</translation>
    </message>
    <message>
        <source>MsgMarkSwitchMrMode</source>
        <translation>Switched to multirotor mode</translation>
    </message>
    <message>
        <source>MsgMarkSysVoltTooLow</source>
        <translation>System voltage low</translation>
    </message>
    <message>
        <source>MsgMarkSysVoltTooLowP2</source>
        <translation>System voltage critically low</translation>
    </message>
    <message>
        <source>MsgMarkUnknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>MsgMarkUrgBrkWithYoke</source>
        <translation>Emergency stop by RC</translation>
    </message>
    <message>
        <source>MsgNoneAction</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>MsgQpCrashProtect</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>MsgRoute</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>MsgSlopeLift</source>
        <translation>Climb along a slope</translation>
    </message>
    <message>
        <source>MsgStopTakePhoto</source>
        <translation>Stop taking photos</translation>
    </message>
    <message>
        <source>MsgTurnCoOrdination</source>
        <translation>Coordinated turn</translation>
    </message>
    <message>
        <source>MsgTurnOnPoint</source>
        <translation>Turn at the point</translation>
    </message>
    <message>
        <source>MsgWaypoint</source>
        <translation>Waypoint</translation>
    </message>
</context>
<context>
    <name>DataRecordPageForm</name>
    <message>
        <source>BtnClearDataRecorded</source>
        <translation>Clear Recorded Data</translation>
    </message>
    <message>
        <source>BtnExportRecordData</source>
        <translation>Export Recorded Data</translation>
    </message>
    <message>
        <source>BtnGetStatus</source>
        <translation>Read Status</translation>
    </message>
    <message>
        <source>BtnStartRecordData</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>BtnStopDataRecorded</source>
        <translation>End Export</translation>
    </message>
    <message>
        <source>Data Record Prog</source>
        <translation>Export progress</translation>
    </message>
    <message>
        <source>ExportedSize</source>
        <translation>exported</translation>
    </message>
    <message>
        <source>GpbDataRecordCMD</source>
        <translation>Data Recorder</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDRExportedPath</source>
        <translation>File to export the recorded data into</translation>
    </message>
    <message>
        <source>LabDataCapacity</source>
        <translation>Recorded data (bytes)</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabExportFrequency</source>
        <translation>Export rate (frames/s)</translation>
    </message>
    <message>
        <source>LabFile</source>
        <translation>File</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabRecordFrequency</source>
        <translation>Record rate (Hz)</translation>
    </message>
    <message>
        <source>LabStorageCapacity</source>
        <translation>Storage capacity (bytes)</translation>
    </message>
    <message>
        <source>MUST Choose DR Exporting File</source>
        <translation>Choose the file to export the recorded data into first.</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgClearDataRecordQuestion</source>
        <translation>Clear all data recorded on the controller? This cannot be undone.</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDRExportFileOpenFailed</source>
        <translation>The export file cannot be opened for writing. The export was stopped; choose another file.</translation>
    </message>
    <message>
        <source>MsgDRExportFileWriteFailed</source>
        <translation>The export file could not be written completely. Check the disk and export again.</translation>
    </message>
    <message>
        <source>MsgDataRecordCmdFailed</source>
        <translation>The controller did not carry out the recorder command. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgDataRecordForm</source>
        <translation>Data Recorder</translation>
    </message>
    <message>
        <source>MsgDataRecordState</source>
        <translation>Data recorder status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>PdrSaveAsFilename</source>
        <translation>Save Recorded Data As</translation>
    </message>
    <message>
        <source>RemainTime</source>
        <translation>time left</translation>
    </message>
    <message>
        <source>ToltalTime</source>
        <translation>total time</translation>
    </message>
    <message>
        <source>TotalSize</source>
        <translation>total</translation>
    </message>
    <message>
        <source>filterPdrAll</source>
        <translation>Recorded data (*.pdr);;All files (*)</translation>
    </message>
</context>
<context>
    <name>DatalinkProtectForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>ErrEngineStatusEvalPara</source>
        <translation>Engine status evaluation</translation>
    </message>
    <message>
        <source>ErrFwTakeOffSlideDlProt</source>
        <translation>Slide take-off protection</translation>
    </message>
    <message>
        <source>GpbDataLinkProtectEx</source>
        <translation>Data-link protection per flight phase</translation>
    </message>
    <message>
        <source>GpbFwSlideTakeoffDlProtectParam</source>
        <translation>Slide take-off link protection</translation>
    </message>
    <message>
        <source>GpbFwThrottleLimitPara</source>
        <translation>Engine throttle limiting</translation>
    </message>
    <message>
        <source>GpbInfoPara</source>
        <translation>Data-link protection</translation>
    </message>
    <message>
        <source>LabBrakeQuan</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>LabBrokenTimeOut</source>
        <translation>Link lost time-out</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDecisionAs</source>
        <translation>Decision airspeed</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEvalTime</source>
        <translation>Evaluation time</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLimitPoint</source>
        <translation>Stage </translation>
    </message>
    <message>
        <source>LabLimitThrottle</source>
        <translation>Limit throttle</translation>
    </message>
    <message>
        <source>LabLimitTime</source>
        <translation>Limit time</translation>
    </message>
    <message>
        <source>LabProtModeOnDirector</source>
        <translation>Director action</translation>
    </message>
    <message>
        <source>LabProtModeOnHome</source>
        <translation>Homing action</translation>
    </message>
    <message>
        <source>LabProtModeOnPoint</source>
        <translation>Point action</translation>
    </message>
    <message>
        <source>LabProtModeOnRoute</source>
        <translation>Route action</translation>
    </message>
    <message>
        <source>LabProtModeOnSlideTakeOff</source>
        <translation>Slide action</translation>
    </message>
    <message>
        <source>LabProtModeOnTakeOff</source>
        <translation>Take-off action</translation>
    </message>
    <message>
        <source>LabProtModeOnTrack</source>
        <translation>Track action</translation>
    </message>
    <message>
        <source>LabProtTimeOnDircetor</source>
        <translation>Director time-out</translation>
    </message>
    <message>
        <source>LabProtTimeOnHome</source>
        <translation>Homing time-out</translation>
    </message>
    <message>
        <source>LabProtTimeOnPoint</source>
        <translation>Point time-out</translation>
    </message>
    <message>
        <source>LabProtTimeOnRoute</source>
        <translation>Route time-out</translation>
    </message>
    <message>
        <source>LabProtTimeOnSlideTakeOff</source>
        <translation>Slide time-out</translation>
    </message>
    <message>
        <source>LabProtTimeOnTakeOff</source>
        <translation>Take-off time-out</translation>
    </message>
    <message>
        <source>LabProtTimeOnTrack</source>
        <translation>Track time-out</translation>
    </message>
    <message>
        <source>LabProtectMode</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabTakeoffFuel</source>
        <translation>Take-off throttle</translation>
    </message>
    <message>
        <source>LabThrottleLimit</source>
        <translation>Throttle threshold</translation>
    </message>
    <message>
        <source>LabThrottleLimitEnable</source>
        <translation>Throttle limiting</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitEnableProtection</source>
        <translation>Protect</translation>
    </message>
    <message>
        <source>LitHome</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>LitHomeHover</source>
        <translation>Return and hover</translation>
    </message>
    <message>
        <source>LitHomeHoverMR</source>
        <translation>Return and hover</translation>
    </message>
    <message>
        <source>LitHomeLand</source>
        <translation>Return and land</translation>
    </message>
    <message>
        <source>LitLand</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>LitNonProtect</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>LitNonWholeProtect</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>LitRuleHomeLand</source>
        <translation>Return and land</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDataLinkProtectForm</source>
        <translation>Data-link protection</translation>
    </message>
    <message>
        <source>MsgDatalinkInfo</source>
        <translation>Data-link protection</translation>
    </message>
    <message>
        <source>MsgDatalinkInfoEx</source>
        <translation>Data-link protection per phase</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>DynLandForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>DynLandForm</source>
        <translation>Dynamic landing</translation>
    </message>
    <message>
        <source>GpbDynLandCtrlPara</source>
        <translation>Net catch</translation>
    </message>
    <message>
        <source>GpbDynLandCtrlParaEx</source>
        <translation>Dynamic recovery</translation>
    </message>
    <message>
        <source>GpbDynLandYawCtrlPara</source>
        <translation>Recovery landing yaw</translation>
    </message>
    <message>
        <source>GpbFollowCtrlPara</source>
        <translation>Follow-me height</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDLYYawLanding</source>
        <translation>Landing yaw</translation>
    </message>
    <message>
        <source>LabDynRecvHoverDir</source>
        <translation>Hover direction</translation>
    </message>
    <message>
        <source>LabDynRecvHoverSpeed</source>
        <translation>Hover speed</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLandAreaDistance</source>
        <translation>Area distance</translation>
    </message>
    <message>
        <source>LabLandAreaRadius</source>
        <translation>Area radius</translation>
    </message>
    <message>
        <source>LabLandAreaRelHeight</source>
        <translation>Area relative height</translation>
    </message>
    <message>
        <source>LabLandAreaRelVel</source>
        <translation>Relative velocity</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabRelHeightLowLimit</source>
        <translation>Lowest rel. height</translation>
    </message>
    <message>
        <source>LabRelHeightUpperLimit</source>
        <translation>Highest rel. height</translation>
    </message>
    <message>
        <source>LabResumeHeight</source>
        <translation>Resume height</translation>
    </message>
    <message>
        <source>LabTransHeight</source>
        <translation>Transfer height</translation>
    </message>
    <message>
        <source>LabYokeToLineErrLimit</source>
        <translation>Yoke line error</translation>
    </message>
    <message>
        <source>LabYokeToTarHeightLimit</source>
        <translation>Yoke height error</translation>
    </message>
    <message>
        <source>LitAnticlockwise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>LitClockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDLYLandYaw</source>
        <translation>Recovery landing yaw</translation>
    </message>
    <message>
        <source>MsgDynRecoveryEx</source>
        <translation>Dynamic recovery</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFollowMeControl</source>
        <translation>Follow-me height</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgNetCatchInfo</source>
        <translation>Net catch</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>EjectTakeoffForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbCATOStartEngineCtrlPara</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>GpbDecisionPointCtrlPara</source>
        <translation>Decision point</translation>
    </message>
    <message>
        <source>GpbDriftDownCtrlPara</source>
        <translation>Drift down</translation>
    </message>
    <message>
        <source>GpbEjectEx3CtrlPara</source>
        <translation>Airspeed and yaw lock</translation>
    </message>
    <message>
        <source>GpbEjectTOExCtrlPara</source>
        <translation>Stall and rudder optimisation</translation>
    </message>
    <message>
        <source>GpbEjectTakeOffPara</source>
        <translation>Catapult climb-out</translation>
    </message>
    <message>
        <source>LabCATOStartEngine</source>
        <translation>Start engine</translation>
    </message>
    <message>
        <source>LabClimbHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabClimbPitch</source>
        <translation>Climb pitch</translation>
    </message>
    <message>
        <source>LabCloseKiWhenLowCAS</source>
        <translation>Integral off below</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>LabDelayTime</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHeightErrorThreshold</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabIfOptimze</source>
        <translation>Stall optimisation</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLiftOffAccuracy</source>
        <translation>Lift-off acceleration</translation>
    </message>
    <message>
        <source>LabLiftOffCAS</source>
        <translation>Lift-off airspeed</translation>
    </message>
    <message>
        <source>LabLineErrorThreshold</source>
        <translation>Line error</translation>
    </message>
    <message>
        <source>LabLockCAS</source>
        <translation>Lock airspeed</translation>
    </message>
    <message>
        <source>LabLockYaw</source>
        <translation>Lock yaw</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>LabMeterPerSecTwo</source>
        <translation> m/s²</translation>
    </message>
    <message>
        <source>LabMilliSec</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>LabOptHeight</source>
        <translation>Optimisation height</translation>
    </message>
    <message>
        <source>LabPer</source>
        <translation> %</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabPullIncrement</source>
        <translation>Pull increment</translation>
    </message>
    <message>
        <source>LabPushIncrement</source>
        <translation>Push increment</translation>
    </message>
    <message>
        <source>LabRollToRudMix</source>
        <translation>Roll to rudder mix</translation>
    </message>
    <message>
        <source>LabRudOptCAS</source>
        <translation>Rudder airspeed</translation>
    </message>
    <message>
        <source>LabRudOptimze</source>
        <translation>Rudder optimisation</translation>
    </message>
    <message>
        <source>LabRudPreset</source>
        <translation>Rudder preset</translation>
    </message>
    <message>
        <source>LabTarCAS</source>
        <translation>Target airspeed</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabVelocityErrorThreshold</source>
        <translation>Velocity error</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitLock</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>LitStartEngineNo</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LitStartEngineYes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>LitUnLock</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>MsgCATOStartEngine</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDriftDownControl</source>
        <translation>Drift down</translation>
    </message>
    <message>
        <source>MsgEjectTakeOffEx</source>
        <translation>Stall and rudder optimisation</translation>
    </message>
    <message>
        <source>MsgEjectTakeOffEx3</source>
        <translation>Airspeed and yaw lock</translation>
    </message>
    <message>
        <source>MsgEjectTakeOffForm</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgEjectTakeoff</source>
        <translation>Catapult climb-out</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgParachuteLandThreshold</source>
        <translation>Decision point</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>EnduranceProtectForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbEnduranceProtection</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabJumpMode</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabTimeOut</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitHomeCircle</source>
        <translation>Return and circle</translation>
    </message>
    <message>
        <source>LitHomeHover</source>
        <translation>Return and hover</translation>
    </message>
    <message>
        <source>LitHomeLand</source>
        <translation>Return and land</translation>
    </message>
    <message>
        <source>LitRuleLand</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgEnduranceProtect</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>MsgEnduranceProtectForm</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>FWAirSpeedForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAirSpeedPara</source>
        <translation>Airspeed loop</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentAirSpeed</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxThrottle</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMinThrottle</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPercentPerMeterPerSec</source>
        <translation>%/(m/s)</translation>
    </message>
    <message>
        <source>LabPercentPerSecMeterPerSec</source>
        <translation>%/s/(m/s)</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRotationalSpeed1</source>
        <translation>Engine speed 1</translation>
    </message>
    <message>
        <source>LabRotationalSpeed2</source>
        <translation>Engine speed 2</translation>
    </message>
    <message>
        <source>LabTargetAirSpeed</source>
        <translation>Target airspeed</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWAirSpeedForm</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>FWAttitudeForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAttitudeControlSurfacePara</source>
        <translation>Control surfaces</translation>
    </message>
    <message>
        <source>GpbDutchRollInhibitionPara</source>
        <translation>Dutch-roll damping</translation>
    </message>
    <message>
        <source>GpbPitchChannel</source>
        <translation>Pitch channel</translation>
    </message>
    <message>
        <source>GpbRollChannel</source>
        <translation>Roll channel</translation>
    </message>
    <message>
        <source>LabAIL</source>
        <translation>AIL</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabCurrentRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabCurrentYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabDegPerDeg</source>
        <translation>°/°</translation>
    </message>
    <message>
        <source>LabDegPerDegPerSec</source>
        <translation>°/(°/s)</translation>
    </message>
    <message>
        <source>LabDifferential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabELE</source>
        <translation>ELE</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabIntegralLimit</source>
        <translation>Integral limit</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxAdaptiveCoefficient</source>
        <translation>Max adaptive</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMinAdaptiveCoefficient</source>
        <translation>Min adaptive</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPercentPerDeg</source>
        <translation>%/°</translation>
    </message>
    <message>
        <source>LabPercentPerDegPerSec</source>
        <translation>%/(°/s)</translation>
    </message>
    <message>
        <source>LabPercentPerSecPerDeg</source>
        <translation>%/s/°</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRUD</source>
        <translation>RUD</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabTargetYaw</source>
        <translation>Target yaw</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWAttitude</source>
        <translation>Fixed-wing attitude</translation>
    </message>
    <message>
        <source>MsgFWAttitudeForm</source>
        <translation>Fixed-wing attitude</translation>
    </message>
    <message>
        <source>MsgFWDutchRoll</source>
        <translation>Dutch-roll damping</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>FWHeightForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>CmbOff</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>CmbOn</source>
        <translation>On</translation>
    </message>
    <message>
        <source>GpbHeightPara</source>
        <translation>Height loop</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerMeter</source>
        <translation>°/m</translation>
    </message>
    <message>
        <source>LabDegPerMeterPerSec</source>
        <translation>°/(m/s)</translation>
    </message>
    <message>
        <source>LabDegPerSecPerMeter</source>
        <translation>°/s/m</translation>
    </message>
    <message>
        <source>LabDiffHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabDifferenceHeight</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>LabDifferentional</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabIntegrator</source>
        <translation>Integrator</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxClimbingAngle</source>
        <translation>Max climb angle</translation>
    </message>
    <message>
        <source>LabMaxDiveAngle</source>
        <translation>Max dive angle</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabTargetHeight</source>
        <translation>Target height</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>LabVerticalSpeed</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFWHeightForm</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>FWLocationForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbLateralOffsetPara</source>
        <translation>Lateral guidance</translation>
    </message>
    <message>
        <source>GpbRudderTurnPara</source>
        <translation>Rudder turn</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentTurnAngularVelocity</source>
        <translation>Current turn rate</translation>
    </message>
    <message>
        <source>LabCuttingAngle</source>
        <translation>Cut-in angle</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>LabDegPerDeg</source>
        <translation> °/°</translation>
    </message>
    <message>
        <source>LabDegPerDegPerSec</source>
        <translation>°/(°/s)</translation>
    </message>
    <message>
        <source>LabDegPerMeter</source>
        <translation> °/m</translation>
    </message>
    <message>
        <source>LabDegPerMeterPerSec</source>
        <translation>°/(m/s)</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation> °/s</translation>
    </message>
    <message>
        <source>LabDegPerSecPerDeg</source>
        <translation> (°/s)/°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHoverDifferential</source>
        <translation>Circle KD</translation>
    </message>
    <message>
        <source>LabHoverProportional</source>
        <translation>Circle KP</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabIntegralLimit</source>
        <translation>Integral limit</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLateralOffsetDistance</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralOffsetVelocity</source>
        <translation>Lateral offset rate</translation>
    </message>
    <message>
        <source>LabLineProportional1</source>
        <translation>Track KP 1</translation>
    </message>
    <message>
        <source>LabLineProportional2</source>
        <translation>Track KP 2</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxRoll</source>
        <translation>Max roll</translation>
    </message>
    <message>
        <source>LabMaxTurnAngle</source>
        <translation>Max turn rate</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRudderDivergence</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabTargetTurnAngularVelocity</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabThesholdIntegrator</source>
        <translation>Integral zone</translation>
    </message>
    <message>
        <source>LabThresholdLOC</source>
        <translation>Capture zone</translation>
    </message>
    <message>
        <source>LabYawProportinal</source>
        <translation>Yaw KP</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Guidance gains</translation>
    </message>
    <message>
        <source>MsgFWLocationForm</source>
        <translation>Lateral guidance</translation>
    </message>
    <message>
        <source>MsgFWYawRotate</source>
        <translation>Rudder turn loop</translation>
    </message>
    <message>
        <source>MsgFWYawRotateILimit</source>
        <translation>Rudder turn integral limit</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>FWParaCfgPageForm</name>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWAttitude</source>
        <translation>Fixed-wing attitude</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFWHgtDbLoopCtrl</source>
        <translation>Fixed-wing height double loop</translation>
    </message>
    <message>
        <source>MsgFWLocation</source>
        <translation>Fixed-wing lateral guidance</translation>
    </message>
    <message>
        <source>MsgFWParaConfigForm</source>
        <translation>Fixed-wing configuration</translation>
    </message>
    <message>
        <source>MsgFWRunLanding</source>
        <translation>Runway landing</translation>
    </message>
    <message>
        <source>MsgFWRunTakeOff</source>
        <translation>Runway take-off</translation>
    </message>
    <message>
        <source>MsgSubPageAireSpeed</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>MsgSubPageAltitude</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>MsgSubPageAttitude</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>MsgSubPageHeightDbLoopCtrl</source>
        <translation>Height double loop</translation>
    </message>
    <message>
        <source>MsgSubPageLocation</source>
        <translation>Lateral guidance</translation>
    </message>
    <message>
        <source>MsgSubPageRunLanding</source>
        <translation>Runway landing</translation>
    </message>
    <message>
        <source>MsgSubPageRunTakeOff</source>
        <translation>Runway take-off</translation>
    </message>
</context>
<context>
    <name>FWTelemetryCfgPageForm</name>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Acceleration X, Y, Z (m/s²)</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>GpbAdditionalInfoLowFrequancy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Angular rate X, Y, Z (deg/s)</translation>
    </message>
    <message>
        <source>GpbSensorInfoLowFrequancy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFreq</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFrequancy</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFreq</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFrequancy</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>LabActuatorDuration</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorDuration </source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorVoltage</source>
        <translation>Servo voltage</translation>
    </message>
    <message>
        <source>LabAltimeterCompensated</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter off</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter on</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude error</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Accel. X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Accel. Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Accel. Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>LabBattaryVoltage</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Int. compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Int. compass clean</translation>
    </message>
    <message>
        <source>LabCASTAS</source>
        <translation>CAS / TAS</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU load</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle no.</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass backup</translation>
    </message>
    <message>
        <source>LabCompassRedundantSwitchState</source>
        <translation>Compass switch</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabCompasssRedundantMode</source>
        <translation>Compass mode</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Status bits</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go</translation>
    </message>
    <message>
        <source>LabDistanceToTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabDistancetoTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabEngineSpeed</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>Ext. compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>Ext. compass clean</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>Ext. compass off</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>Ext. compass on</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>Ext. GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>Ext. GPS count</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>Ext. GPS fix mode</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>Ext. GPS horiz. acc.</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>Ext. GPS off</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>Ext. GPS on</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>Ext. GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>Ext. GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>Ext. GPS vert. acc.</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>Sensors valid</translation>
    </message>
    <message>
        <source>LabExternalTelemetery</source>
        <translation>External telemetry</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabFCModeStatus</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabFWFCOutput</source>
        <translation>FW outputs</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>Fix mode</translation>
    </message>
    <message>
        <source>LabGPSPositionQuality</source>
        <translation>GPS position quality</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position: good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position: poor</translation>
    </message>
    <message>
        <source>LabGPSRedundantMode</source>
        <translation>GPS mode</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS backup</translation>
    </message>
    <message>
        <source>LabGPSRedundantSwitchState</source>
        <translation>GPS switch</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>Vertical accuracy</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscope over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscope in range</translation>
    </message>
    <message>
        <source>LabGyroscopesOverRange</source>
        <translation>Gyroscope range</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>Fix, high quality</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horiz. accuracy</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabMRFCOutput</source>
        <translation>MR outputs</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Compass calibrated</translation>
    </message>
    <message>
        <source>LabMagInterfere</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagNeedCali</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Compass needs calibration</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Compass over range</translation>
    </message>
    <message>
        <source>LabMagPosOverRange</source>
        <translation>Compass range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Compass in range</translation>
    </message>
    <message>
        <source>LabManualControl</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMotorControl</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>LabMotorOutput</source>
        <translation>Motor outputs</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Fix, normal quality</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Rel. altimeter</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Loops left</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge (%)</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>LabSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude</translation>
    </message>
    <message>
        <source>LabTargetCAS</source>
        <translation>Target CAS</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target point</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target velocity</translation>
    </message>
    <message>
        <source>LabTargetVelocityNED</source>
        <translation>Target vel. NED</translation>
    </message>
    <message>
        <source>LabTelemetry</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temp. (°C)</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabTurnRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Built-in GPS</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>External GPS</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown</translation>
    </message>
    <message>
        <source>LabYoke</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>LabYokeControl</source>
        <translation>RC sticks</translation>
    </message>
    <message>
        <source>MsgFWTelForm</source>
        <translation>Fixed-wing telemetry</translation>
    </message>
    <message>
        <source>TabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>TabExternalTelemetery</source>
        <translation>External telemetry</translation>
    </message>
</context>
<context>
    <name>FirmwareDetectForm</name>
    <message>
        <source>BtnCheckFirmware</source>
        <translation>Read firmware</translation>
    </message>
    <message>
        <source>BtnImportCtrlPara</source>
        <translation>Import parameters</translation>
    </message>
    <message>
        <source>BtnRestoreCtrlPara</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>GpbImportMode</source>
        <translation>Import mode</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurFirmware</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFirmwareServer</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>MsgAllParaResetedExceptInstallAngleCalibrated</source>
        <translation>Every control parameter of the flight controller returns to its default value, except the installation angles and the calibration data.</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgClickButtonFourTimesQuickly</source>
        <translation>Click this button four times quickly</translation>
    </message>
    <message>
        <source>MsgConfirmRestoreAllParameterGNC</source>
        <translation>Restore the default value of every control parameter on the flight controller?</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgCurFirmwareNotNewestNeedUpgradeWithTool</source>
        <translation>A newer firmware is published: update the controller with the firmware tool.</translation>
    </message>
    <message>
        <source>MsgCurGNCNotCommonManualConfirm</source>
        <translation>This controller is not in the update list: check its firmware by hand.</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGNCIsLatestNoUpgrade</source>
        <translation>The controller runs the latest firmware: no update needed.</translation>
    </message>
    <message>
        <source>MsgGNVVersion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgLocalCtrlParaFilePath</source>
        <translation>Parameter file</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgRestoreCtrlParaFailed</source>
        <translation>The flight controller did not confirm the restore of its default parameters. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>RdbAllPara</source>
        <translation>All parameters</translation>
    </message>
    <message>
        <source>RdbParaWithoutCtrl</source>
        <translation>Without assignment</translation>
    </message>
</context>
<context>
    <name>FlameoutProtectionForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbFlameoutProtection</source>
        <translation>Flame-out protection</translation>
    </message>
    <message>
        <source>GpbFlameoutProtectionEx</source>
        <translation>Flame-out protection by throttle</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHoldTime</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabProtectionMode</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabRPM</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>LabRPMThreshold</source>
        <translation>Speed threshold</translation>
    </message>
    <message>
        <source>LabThrThrd</source>
        <translation>Throttle threshold</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFlameoutExInfo</source>
        <translation>Flame-out protection by throttle</translation>
    </message>
    <message>
        <source>MsgFlameoutInfo</source>
        <translation>Flame-out protection</translation>
    </message>
    <message>
        <source>MsgFlameoutProtectForm</source>
        <translation>Flame-out protection</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>GNCParaConfigMainWindow</name>
    <message>
        <source>BtnHelp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>BtnLanguage</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export parameters</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import parameters</translation>
    </message>
    <message>
        <source>LLabReplayingGNCRecordData</source>
        <translation>Replaying recorded data</translation>
    </message>
    <message>
        <source>LabAIL</source>
        <translation>AIL</translation>
    </message>
    <message>
        <source>LabCorrectedAirspeed</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>LabDuration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>LabELE</source>
        <translation>ELE</translation>
    </message>
    <message>
        <source>LabExportParameter</source>
        <translation>Exporting parameters...</translation>
    </message>
    <message>
        <source>LabFW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>LabGNCStratelSoftware</source>
        <translation>Stratel UAV</translation>
    </message>
    <message>
        <source>LabImportParameter</source>
        <translation>Importing parameters...</translation>
    </message>
    <message>
        <source>LabMR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>LabNavMode</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabQP</source>
        <translation>QP</translation>
    </message>
    <message>
        <source>LabRCMode</source>
        <translation>RC mode</translation>
    </message>
    <message>
        <source>LabRUD</source>
        <translation>RUD</translation>
    </message>
    <message>
        <source>LabRelAlt</source>
        <translation>Rel. altitude</translation>
    </message>
    <message>
        <source>LabReplayingGNCRecordData</source>
        <translation>Replaying recorded data</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabThrFW</source>
        <translation>THR FW</translation>
    </message>
    <message>
        <source>LabThrMR</source>
        <translation>THR MR</translation>
    </message>
    <message>
        <source>LabVersion</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabVoltage</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LitAbout</source>
        <translation>About</translation>
    </message>
    <message>
        <source>LitChinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>LitEnglish</source>
        <translation>English</translation>
    </message>
    <message>
        <source>LitInstallGuide</source>
        <translation>Installation guide</translation>
    </message>
    <message>
        <source>LitLanguage</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>MsgAdvancedItemNotExist</source>
        <translation>Advanced configuration: not in the file</translation>
    </message>
    <message>
        <source>MsgBasicItemNotExist</source>
        <translation>Basic configuration: not in the file</translation>
    </message>
    <message>
        <source>MsgBlocksNotAnswered</source>
        <translation>No answer from the flight controller for these (each sent three times):</translation>
    </message>
    <message>
        <source>MsgCanNotCancelOnceStarted</source>
        <translation>Once started, this cannot be cancelled.</translation>
    </message>
    <message>
        <source>MsgDownloadAllParameter</source>
        <translation>Downloading all parameters...</translation>
    </message>
    <message>
        <source>MsgDownloadTaskFailed</source>
        <translation>Downloading the parameters failed</translation>
    </message>
    <message>
        <source>MsgDownloadTaskIncomplete</source>
        <translation>Some parameters were not downloaded.</translation>
    </message>
    <message>
        <source>MsgDownloadTaskSuccess</source>
        <translation>All parameters were downloaded.</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgErrorListofImportCtrlPara</source>
        <translation>Import incomplete</translation>
    </message>
    <message>
        <source>MsgExportKeptByImport</source>
        <translation>No values for these, as the last import gave them none (the flight controller keeps its own; download them before exporting to carry them):</translation>
    </message>
    <message>
        <source>MsgExportNeverRead</source>
        <translation>No values for these, as the station never read them (download their pages before exporting to carry them):</translation>
    </message>
    <message>
        <source>MsgExportNoFileForm</source>
        <translation>No values for these, as they hold a value the file has no form for (named with it):</translation>
    </message>
    <message>
        <source>MsgExportNoValuesInFile</source>
        <translation type="vanished">The file holds no values for these blocks: the station never read them (downloading their pages before exporting carries them), or they hold a value the file has no form for (named with it):</translation>
    </message>
    <message>
        <source>MsgExportParameterDone</source>
        <translation>The parameters were exported.</translation>
    </message>
    <message>
        <source>MsgExportParameterFailed</source>
        <translation>Exporting the parameters failed.</translation>
    </message>
    <message>
        <source>MsgExportingGNCRecordData</source>
        <translation>Exporting recorded data...</translation>
    </message>
    <message>
        <source>MsgFWConfiguationItemNotExist</source>
        <translation>Fixed-wing configuration: not in the file</translation>
    </message>
    <message>
        <source>MsgFileFormatFailed</source>
        <translation>Please choose an .xml or .json file.</translation>
    </message>
    <message>
        <source>MsgGNCStratelSoftware</source>
        <translation>Stratel UAV</translation>
    </message>
    <message>
        <source>MsgGNCTypeInFile</source>
        <translation>Vehicle type in the file</translation>
    </message>
    <message>
        <source>MsgImportFailedErrorType</source>
        <translation>Import failed: the vehicle types differ.</translation>
    </message>
    <message>
        <source>MsgImportFailedInvalidFileType</source>
        <translation>Import failed: the file is not a parameter file.</translation>
    </message>
    <message>
        <source>MsgImportFailedNoParameterSet</source>
        <translation>Import failed: the file holds no parameter set of this station.</translation>
    </message>
    <message>
        <source>MsgImportKeptByController</source>
        <translation type="vanished">Not restored either, so the flight controller keeps its own (the file holds no values for them or, as it did not load whole, they were not read from it):</translation>
    </message>
    <message>
        <source>MsgImportMissingKept</source>
        <translation>Missing from the file or not valid; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportNoValuesInFile</source>
        <translation>The file holds no values the station can send for these; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportNotInJson</source>
        <translation>JSON files do not hold these blocks; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportNotInXml</source>
        <translation>XML files do not hold these blocks; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportNotLoadedWhole</source>
        <translation>The file did not load whole, so these were not restored from it; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportNotRead</source>
        <translation type="vanished">Not in this file (an XML file holds none of the blocks no page shows, and a file that did not load whole gives them nothing); the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportNotTaken</source>
        <translation>Not imported (missing from the file or not valid); the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgImportParameterDone</source>
        <translation>The parameters were imported.</translation>
    </message>
    <message>
        <source>MsgImportParameterFailed</source>
        <translation>Importing the parameters failed.</translation>
    </message>
    <message>
        <source>MsgImportParameterPartly</source>
        <translation>Parameter blocks imported:</translation>
    </message>
    <message>
        <source>MsgImportSectionMissing</source>
        <translation>The file has no section for these, so they were not restored; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgJsonNotValid</source>
        <translation>The file is cut short or not valid JSON (at byte %1).</translation>
    </message>
    <message>
        <source>MsgLeftOutOfImport</source>
        <translation>Left out of the import, as set on the version page; the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgLoadAdvancedFailed</source>
        <translation>Advanced configuration could not be imported</translation>
    </message>
    <message>
        <source>MsgLoadBasicFailed</source>
        <translation>Basic configuration could not be imported</translation>
    </message>
    <message>
        <source>MsgLoadFWConfiguationFailed</source>
        <translation>Fixed-wing configuration could not be imported</translation>
    </message>
    <message>
        <source>MsgLoadMRConfiguationFailed</source>
        <translation>Multirotor configuration could not be imported</translation>
    </message>
    <message>
        <source>MsgLoadQXParamFailed</source>
        <translation>Extension parameters could not be imported</translation>
    </message>
    <message>
        <source>MsgMRConfiguationItemNotExist</source>
        <translation>Multirotor configuration: not in the file</translation>
    </message>
    <message>
        <source>MsgMustDownloadAllParaFirstly</source>
        <translation>Please download all parameters first.</translation>
    </message>
    <message>
        <source>MsgNotInDownloadAll</source>
        <translation>Download-all does not read these: open the page and download them:</translation>
    </message>
    <message>
        <source>MsgNotInUploadAll</source>
        <translation>Upload-all does not send these; open the page and upload them:</translation>
    </message>
    <message>
        <source>MsgNowLogRecordingWantToStopThisTask</source>
        <translation>The link traffic is being recorded. Stop recording?</translation>
    </message>
    <message>
        <source>MsgPageAdvanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>MsgPageBasic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>MsgPageFW</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>MsgPageInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgPageMR</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>MsgPageMagneticcalibration</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>MsgPageOhterParam</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgReadSystemConfigFailed</source>
        <translation>The settings file sysconfig.xml cannot be read.</translation>
    </message>
    <message>
        <source>MsgSoftwareName</source>
        <translation>Stratel UAV</translation>
    </message>
    <message>
        <source>MsgStratelType</source>
        <translation>Vehicle type of the flight controller</translation>
    </message>
    <message>
        <source>MsgSyncDownloadTaskTimOut</source>
        <translation>The download timed out</translation>
    </message>
    <message>
        <source>MsgSyncUploadTaskTimOut</source>
        <translation>The upload timed out</translation>
    </message>
    <message>
        <source>MsgUploadAllParameter</source>
        <translation>Uploading all parameters...</translation>
    </message>
    <message>
        <source>MsgUploadKeptByImport</source>
        <translation>Not sent, as the last import gave them no value; the flight controller keeps its own until they are downloaded or changed:</translation>
    </message>
    <message>
        <source>MsgUploadNoValueToSend</source>
        <translation>Not sent, as the station holds no value for them (never read: download them first); the flight controller keeps its own:</translation>
    </message>
    <message>
        <source>MsgUploadTaskFailed</source>
        <translation>Uploading the parameters failed</translation>
    </message>
    <message>
        <source>MsgUploadTaskIncomplete</source>
        <translation>Some parameters were not uploaded.</translation>
    </message>
    <message>
        <source>MsgUploadTaskSuccess</source>
        <translation>All parameters were uploaded.</translation>
    </message>
    <message>
        <source>MsgVehicleTypeFW</source>
        <translation>fixed wing (FW)</translation>
    </message>
    <message>
        <source>MsgVehicleTypeMR</source>
        <translation>multirotor (MR)</translation>
    </message>
    <message>
        <source>MsgVehicleTypeQP</source>
        <translation>quad-plane (QP)</translation>
    </message>
    <message>
        <source>MsgWantToExit</source>
        <translation>Do you want to quit the station?</translation>
    </message>
    <message>
        <source>MsgWantToStartToLogRecordTask</source>
        <translation>Start recording the link traffic?</translation>
    </message>
    <message>
        <source>MsgWarning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>TipClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>TipCommunicationConfigUdpOrSerialPort</source>
        <translation>Link settings (UDP or serial port)</translation>
    </message>
    <message>
        <source>TipDownloadAllParameter</source>
        <translation>Download all parameters from the flight controller</translation>
    </message>
    <message>
        <source>TipLogRecordTask</source>
        <translation>Record the link traffic</translation>
    </message>
    <message>
        <source>TipMin</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>TipSaveAllParaemteronGNCEffectiveReboot</source>
        <translation>Save all parameters on the flight controller (effective after a reboot)</translation>
    </message>
    <message>
        <source>TipUploadAllParameter</source>
        <translation>Upload all parameters to the flight controller</translation>
    </message>
    <message>
        <source>msgLoadFWConfiguationFailed</source>
        <translation>Fixed-wing configuration could not be imported</translation>
    </message>
</context>
<context>
    <name>GNCSerialPortConfigForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>ChkInvElecLevel</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>CmbGNCComRx5PinCamera</source>
        <translation>5-pin camera</translation>
    </message>
    <message>
        <source>CmbGNCComRx5StandardGimbal</source>
        <translation>Standard gimbal (5-pin)</translation>
    </message>
    <message>
        <source>CmbGNCComRxCustSatelliteRecv</source>
        <translation>Custom satellite receiver</translation>
    </message>
    <message>
        <source>CmbGNCComRxDG3</source>
        <translation>DG3</translation>
    </message>
    <message>
        <source>CmbGNCComRxDG32</source>
        <translation>DG3 (2)</translation>
    </message>
    <message>
        <source>CmbGNCComRxDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>CmbGNCComRxEcuEp</source>
        <translation>ECU (EP)</translation>
    </message>
    <message>
        <source>CmbGNCComRxExectuctorBus</source>
        <translation>Actuator bus</translation>
    </message>
    <message>
        <source>CmbGNCComRxExtNavFD630</source>
        <translation>External nav FD630</translation>
    </message>
    <message>
        <source>CmbGNCComRxForward</source>
        <translation>Forwarding</translation>
    </message>
    <message>
        <source>CmbGNCComRxG3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>CmbGNCComRxMCS</source>
        <translation>MCS</translation>
    </message>
    <message>
        <source>CmbGNCComRxMapingLidar</source>
        <translation>Mapping lidar</translation>
    </message>
    <message>
        <source>CmbGNCComRxNOVATEL</source>
        <translation>NovAtel GNSS</translation>
    </message>
    <message>
        <source>CmbGNCComRxNacelle</source>
        <translation>Nacelle</translation>
    </message>
    <message>
        <source>CmbGNCComRxRS2</source>
        <translation>RS2</translation>
    </message>
    <message>
        <source>CmbGNCComRxResevred</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>CmbGNCComRxSBusServo</source>
        <translation>SBUS servos</translation>
    </message>
    <message>
        <source>CmbGNCComRxSIMPlatformTel</source>
        <translation>Simulator telemetry</translation>
    </message>
    <message>
        <source>CmbGNCComRxSlaveDataLink</source>
        <translation>Secondary data link</translation>
    </message>
    <message>
        <source>CmbGNCComRxStandardGimbal</source>
        <translation>Standard gimbal</translation>
    </message>
    <message>
        <source>CmbGNCComRxU982</source>
        <translation>UM982</translation>
    </message>
    <message>
        <source>CmbGNCComRxUBLOX</source>
        <translation>u-blox GNSS</translation>
    </message>
    <message>
        <source>CmbGNCComRxUM982</source>
        <translation>UM982 GNSS</translation>
    </message>
    <message>
        <source>CmbGNCComTx5EcuEp</source>
        <translation>ECU (EP)</translation>
    </message>
    <message>
        <source>CmbGNCComTx5ExecturctorBus</source>
        <translation>Actuator bus</translation>
    </message>
    <message>
        <source>CmbGNCComTx5ExtNav</source>
        <translation>External navigation</translation>
    </message>
    <message>
        <source>CmbGNCComTx5PinCamera</source>
        <translation>5-pin camera</translation>
    </message>
    <message>
        <source>CmbGNCComTx5SBusServo</source>
        <translation>SBUS servos</translation>
    </message>
    <message>
        <source>CmbGNCComTxDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>CmbGNCComTxEcuEp</source>
        <translation>ECU (EP)</translation>
    </message>
    <message>
        <source>CmbGNCComTxExectuctorBus</source>
        <translation>Actuator bus</translation>
    </message>
    <message>
        <source>CmbGNCComTxForward</source>
        <translation>Forwarding</translation>
    </message>
    <message>
        <source>CmbGNCComTxG3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>CmbGNCComTxLocalRTK</source>
        <translation>Local RTK</translation>
    </message>
    <message>
        <source>CmbGNCComTxMCS</source>
        <translation>MCS</translation>
    </message>
    <message>
        <source>CmbGNCComTxMapingLidar</source>
        <translation>Mapping lidar</translation>
    </message>
    <message>
        <source>CmbGNCComTxNacelle</source>
        <translation>Nacelle</translation>
    </message>
    <message>
        <source>CmbGNCComTxPosVelAttNav</source>
        <translation>Position, speed, attitude</translation>
    </message>
    <message>
        <source>CmbGNCComTxRS1</source>
        <translation>RS1</translation>
    </message>
    <message>
        <source>CmbGNCComTxResevred</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>CmbGNCComTxSIMPlatformCtrl</source>
        <translation>Simulator control</translation>
    </message>
    <message>
        <source>CmbGNCComTxSlaveDatalink</source>
        <translation>Secondary data link</translation>
    </message>
    <message>
        <source>CmbGNCComTxStandardGimbal</source>
        <translation>Standard gimbal</translation>
    </message>
    <message>
        <source>GpbGNCSerailPortConfigure</source>
        <translation>Controller serial ports</translation>
    </message>
    <message>
        <source>GpbSerialFunc2</source>
        <translation>More serial ports</translation>
    </message>
    <message>
        <source>LabCOM5BudRate</source>
        <translation>COM5 baud rate:</translation>
    </message>
    <message>
        <source>LabCOM5RxFeature</source>
        <translation>COM5 receives:</translation>
    </message>
    <message>
        <source>LabCOM5TxFeature</source>
        <translation>COM5 sends:</translation>
    </message>
    <message>
        <source>LabCOM6BaudRate</source>
        <translation>COM6 baud rate:</translation>
    </message>
    <message>
        <source>LabCOM6RxFeature</source>
        <translation>COM6 receives:</translation>
    </message>
    <message>
        <source>LabCOM6TxFeature</source>
        <translation>COM6 sends:</translation>
    </message>
    <message>
        <source>LabCOM7BaudRate</source>
        <translation>COM7 baud rate:</translation>
    </message>
    <message>
        <source>LabCOM7RxFeature</source>
        <translation>COM7 receives:</translation>
    </message>
    <message>
        <source>LabCOM7TxFeature</source>
        <translation>COM7 sends:</translation>
    </message>
    <message>
        <source>LabCOM8BaudRate</source>
        <translation>COM8 baud rate:</translation>
    </message>
    <message>
        <source>LabCOM8RxFeature</source>
        <translation>COM8 receives:</translation>
    </message>
    <message>
        <source>LabCOM8TxFeature</source>
        <translation>COM8 sends:</translation>
    </message>
    <message>
        <source>LabCom2BudRate</source>
        <translation>COM2 baud rate:</translation>
    </message>
    <message>
        <source>LabCom2RxFeature</source>
        <translation>COM2 receives:</translation>
    </message>
    <message>
        <source>LabCom2TxFeature</source>
        <translation>COM2 sends:</translation>
    </message>
    <message>
        <source>LabCom3BudRate</source>
        <translation>COM3 baud rate:</translation>
    </message>
    <message>
        <source>LabCom3RxFeature</source>
        <translation>COM3 receives:</translation>
    </message>
    <message>
        <source>LabCom3TxFeature</source>
        <translation>COM3 sends:</translation>
    </message>
    <message>
        <source>LabCom3Type</source>
        <translation>COM3 line:</translation>
    </message>
    <message>
        <source>LabCom4BudRate</source>
        <translation>COM4 baud rate:</translation>
    </message>
    <message>
        <source>LabCom4RxFeature</source>
        <translation>COM4 receives:</translation>
    </message>
    <message>
        <source>LabCom4TxFeature</source>
        <translation>COM4 sends:</translation>
    </message>
    <message>
        <source>LabCom5BudRate</source>
        <translation>COM5 baud rate:</translation>
    </message>
    <message>
        <source>LabCom5RxFeature</source>
        <translation>COM5 receives:</translation>
    </message>
    <message>
        <source>LabCom5TxFeature</source>
        <translation>COM5 sends:</translation>
    </message>
    <message>
        <source>LabCom5Type</source>
        <translation>COM5 line:</translation>
    </message>
    <message>
        <source>LabCom6BudRate</source>
        <translation>COM6 baud rate:</translation>
    </message>
    <message>
        <source>LabCom6RxFeature</source>
        <translation>COM6 receives:</translation>
    </message>
    <message>
        <source>LabCom6TxFeature</source>
        <translation>COM6 sends:</translation>
    </message>
    <message>
        <source>LabCom7BudRate</source>
        <translation>COM7 baud rate:</translation>
    </message>
    <message>
        <source>LabCom7RxFeature</source>
        <translation>COM7 receives:</translation>
    </message>
    <message>
        <source>LabCom7TxFeature</source>
        <translation>COM7 sends:</translation>
    </message>
    <message>
        <source>LabCom8BudRate</source>
        <translation>COM8 baud rate:</translation>
    </message>
    <message>
        <source>LabCom8RxFeature</source>
        <translation>COM8 receives:</translation>
    </message>
    <message>
        <source>LabCom8TxFeature</source>
        <translation>COM8 sends:</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFUNC1BudRate</source>
        <translation>FUNC1 baud rate:</translation>
    </message>
    <message>
        <source>LabFUNC1Rcv</source>
        <translation>FUNC1 receives:</translation>
    </message>
    <message>
        <source>LabFUNC1Send</source>
        <translation>FUNC1 sends:</translation>
    </message>
    <message>
        <source>LabFUNC2BaudRate</source>
        <translation>FUNC2 baud rate:</translation>
    </message>
    <message>
        <source>LabFUNC2Rcv</source>
        <translation>FUNC2 receives:</translation>
    </message>
    <message>
        <source>LabFUNC2Send</source>
        <translation>FUNC2 sends:</translation>
    </message>
    <message>
        <source>LabFUNCBudRate</source>
        <translation>FUNC baud rate:</translation>
    </message>
    <message>
        <source>LabFUNCRcv</source>
        <translation>FUNC receives:</translation>
    </message>
    <message>
        <source>LabFUNCSend</source>
        <translation>FUNC sends:</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabRPM1API</source>
        <translation>RPM1 API sends:</translation>
    </message>
    <message>
        <source>LabRPM2API</source>
        <translation>RPM2 API receives:</translation>
    </message>
    <message>
        <source>LabRPMBudRate</source>
        <translation>RPM baud rate:</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDownloadTimeOut</source>
        <translation>The controller did not answer in time; the serial-port download stopped. Check the link and download again.</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGNCComConfigForm</source>
        <translation>Controller serial ports</translation>
    </message>
    <message>
        <source>MsgGNCSerialPort</source>
        <translation>Controller serial port</translation>
    </message>
    <message>
        <source>MsgGNCSerialPortConfig</source>
        <translation>Controller serial ports</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgSerialPortNotInFile</source>
        <translation>not in the file</translation>
    </message>
    <message>
        <source>MsgSerialPortUnreadable</source>
        <translation>unreadable in the file (wrong port number or value)</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadTimeOut</source>
        <translation>The controller did not answer in time; the serial-port upload stopped. Check the link and upload again.</translation>
    </message>
    <message>
        <source>MsgUploadingGNCComConfigFailed</source>
        <translation>The controller refused a serial port's settings; that port shows its last confirmed values again and the upload stopped.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>GNCVerInfoPageForm</name>
    <message>
        <source>BtnClickFourTimesQuickly</source>
        <translation>Click this button four times quickly</translation>
    </message>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnExport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>BtnImport</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>BtnRestoreControlPara*</source>
        <translation>Restore default parameters*</translation>
    </message>
    <message>
        <source>ChkImportSerialParam</source>
        <translation>Import the serial-port parameters too</translation>
    </message>
    <message>
        <source>GpbGetBuildTime</source>
        <translation>Firmware build time</translation>
    </message>
    <message>
        <source>GpbGetVersionNo</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>GpbImportExportAllParameter</source>
        <translation>All parameters and a file</translation>
    </message>
    <message>
        <source>GpbImportOrExportAllParameter</source>
        <translation>All parameters and a file</translation>
    </message>
    <message>
        <source>GpbRestoreControlPara</source>
        <translation>Default parameters</translation>
    </message>
    <message>
        <source>GpbVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>HIL FW GNC</source>
        <translation>HIL FW GNC</translation>
    </message>
    <message>
        <source>HIL MR GNC</source>
        <translation>HIL MR GNC</translation>
    </message>
    <message>
        <source>HIL QP GNC</source>
        <translation>HIL QP GNC</translation>
    </message>
    <message>
        <source>LLabAllParaResetedExceptAnglesCalibratedData</source>
        <translation>Every control parameter of the flight controller returns to its default value, except the calibrated angle data.</translation>
    </message>
    <message>
        <source>LabBuildTime</source>
        <translation>Built</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGNCBuildTime</source>
        <translation>Firmware build time</translation>
    </message>
    <message>
        <source>MsgGNVVersion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPlaneMark</source>
        <translation>Plane mark</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgRestoreCtrlParaFailed</source>
        <translation>The flight controller did not confirm the restore of its default parameters. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgWantRestorePara</source>
        <translation>Restore the default value of every control parameter on the flight controller?</translation>
    </message>
    <message>
        <source>R5 FW GNC</source>
        <translation>R5 FW GNC</translation>
    </message>
    <message>
        <source>R5 MR GNC</source>
        <translation>R5 MR GNC</translation>
    </message>
    <message>
        <source>R5 QP GNC</source>
        <translation>R5 QP GNC</translation>
    </message>
    <message>
        <source>R7 FW GNC</source>
        <translation>R7 FW GNC</translation>
    </message>
    <message>
        <source>R7 MR GNC</source>
        <translation>R7 MR GNC</translation>
    </message>
    <message>
        <source>R7 QP GNC</source>
        <translation>R7 QP GNC</translation>
    </message>
    <message>
        <source>R86 FW GNC</source>
        <translation>R86 FW GNC</translation>
    </message>
    <message>
        <source>R86 MR GNC</source>
        <translation>R86 MR GNC</translation>
    </message>
    <message>
        <source>R86 QP GNC</source>
        <translation>R86 QP GNC</translation>
    </message>
    <message>
        <source>R9 FW GNC</source>
        <translation>R9 FW GNC</translation>
    </message>
    <message>
        <source>R9 MR GNC</source>
        <translation>R9 MR GNC</translation>
    </message>
    <message>
        <source>R9 QP GNC</source>
        <translation>R9 QP GNC</translation>
    </message>
    <message>
        <source>TipExportParaToLocalFile</source>
        <translation>Export all parameters to a file on this computer</translation>
    </message>
    <message>
        <source>TipImportParaFromLocalFile</source>
        <translation>Import all parameters from a file on this computer</translation>
    </message>
    <message>
        <source>UNKNOWN GNC</source>
        <translation>UNKNOWN GNC</translation>
    </message>
    <message>
        <source>WQ FW GNC</source>
        <translation>WQ FW GNC</translation>
    </message>
    <message>
        <source>YQ QP GNC</source>
        <translation>YQ QP GNC</translation>
    </message>
    <message>
        <source>YQ3 FW GNC</source>
        <translation>YQ3 FW GNC</translation>
    </message>
    <message>
        <source>YQ3 MR GNC</source>
        <translation>YQ3 MR GNC</translation>
    </message>
    <message>
        <source>YQ3 TZ FW GNC</source>
        <translation>YQ3 TZ FW GNC</translation>
    </message>
    <message>
        <source>YQ4 FW GNC</source>
        <translation>YQ4 FW GNC</translation>
    </message>
    <message>
        <source>YQ4 MR GNC</source>
        <translation>YQ4 MR GNC</translation>
    </message>
    <message>
        <source>YQ4 QP GNC</source>
        <translation>YQ4 QP GNC</translation>
    </message>
</context>
<context>
    <name>GPSLostProtectForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbGPSLostProtectPara</source>
        <translation>GPS-loss protection</translation>
    </message>
    <message>
        <source>LaOpenProtect</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabAction</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHoldTime</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabOpenProtect</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabRelHeightLimit</source>
        <translation>Height limit</translation>
    </message>
    <message>
        <source>LabRollLimit</source>
        <translation>Roll limit</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabYawHoldTime</source>
        <translation>Yaw hold time</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitHoldForSate</source>
        <translation>Hold, wait for satellites</translation>
    </message>
    <message>
        <source>LitHoldForTopland</source>
        <translation>Hold, then land</translation>
    </message>
    <message>
        <source>LitHoverWaitGPS</source>
        <translation>Hover, wait for GPS</translation>
    </message>
    <message>
        <source>LitReckonHome</source>
        <translation>Dead-reckon home</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGPSLostProtect</source>
        <translation>GPS-loss protection</translation>
    </message>
    <message>
        <source>MsgGPSLostProtectForm</source>
        <translation>GPS-loss protection</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>GunTakeoffForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbGunTakeOffPara</source>
        <translation>Launcher take-off</translation>
    </message>
    <message>
        <source>LabClimbHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabClimbPitch</source>
        <translation>Climb pitch</translation>
    </message>
    <message>
        <source>LabClimbThrottle</source>
        <translation>Climb throttle</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLaunchVel</source>
        <translation>Launch velocity</translation>
    </message>
    <message>
        <source>LabLiftOffAccThrd</source>
        <translation>Lift-off acceleration</translation>
    </message>
    <message>
        <source>LabLiftOffCASThrd</source>
        <translation>Lift-off airspeed</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabMeterPerSecTWO</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>LabMilSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>LabPer</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabRudderDelay</source>
        <translation>Output delay</translation>
    </message>
    <message>
        <source>LabStartEngineDelay</source>
        <translation>Engine start delay</translation>
    </message>
    <message>
        <source>LabThrFilterLength</source>
        <translation>Throttle filter length</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGunTakeOff</source>
        <translation>Gun take-off</translation>
    </message>
    <message>
        <source>MsgGunTakeoffForm</source>
        <translation>Launcher take-off</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingGunTakeOffParaFailed</source>
        <translation>Uploading the gun take-off parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>InstallParaForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbCompassRedundantManagement</source>
        <translation>Compass type</translation>
    </message>
    <message>
        <source>GpbGPSInstallDiagram</source>
        <translation>GPS antenna position diagram</translation>
    </message>
    <message>
        <source>GpbGPSRedundantManagement</source>
        <translation>GPS redundancy</translation>
    </message>
    <message>
        <source>GpbInstallAttitudeAngle</source>
        <translation>Installation attitude</translation>
    </message>
    <message>
        <source>GpbInstallGPSAerialPostion</source>
        <translation>GPS antenna position</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabId</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LabXFront</source>
        <translation>X front</translation>
    </message>
    <message>
        <source>LabYRight</source>
        <translation>Y right</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabZDown</source>
        <translation>Z down</translation>
    </message>
    <message>
        <source>LitBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>LitBuiltInGPS</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>LitDualRedundancyMode</source>
        <translation>Dual redundancy</translation>
    </message>
    <message>
        <source>LitExternalGPS</source>
        <translation>External</translation>
    </message>
    <message>
        <source>LitexternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>MsgAttitudeAngle</source>
        <translation>Installation attitude</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgCompassType</source>
        <translation>Compass type</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGPSAerialPostion</source>
        <translation>GPS antenna position</translation>
    </message>
    <message>
        <source>MsgGPSRedundantManagement</source>
        <translation>GPS redundancy</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>Must Sync Data First</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>RdbCustomed</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Uploading GPS Redundancy Management Failed</source>
        <translation>Uploading the GPS redundancy failed</translation>
    </message>
    <message>
        <source>Uploading Install Attitude Angle Failed</source>
        <translation>Uploading the installation attitude failed</translation>
    </message>
    <message>
        <source>Uploading Install GPS Aerial Postion Failed</source>
        <translation>Uploading the GPS antenna position failed</translation>
    </message>
    <message>
        <source>Uploading MagType Failed</source>
        <translation>Uploading the compass type failed</translation>
    </message>
</context>
<context>
    <name>InstallWizardForm</name>
    <message>
        <source>BtnBack</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>BtnNext</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>BtnQuit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>LabAssignControl</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>LabBasicFlyCaver</source>
        <translation>Flight limits</translation>
    </message>
    <message>
        <source>LabFirmwareDetect</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>LabFlightBasicProfile</source>
        <translation>Flight profile</translation>
    </message>
    <message>
        <source>LabInstallPara</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>LabMagCalibrate</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>MsgConfirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>MsgInstalledFinishedAndQuit</source>
        <translation>The installation is complete. Quit the installation guide?</translation>
    </message>
    <message>
        <source>MsgInstalledNoFinishedWhenQuit</source>
        <translation>The installation is not complete yet. Quit the installation guide anyway?</translation>
    </message>
</context>
<context>
    <name>InstallationGuideForm</name>
    <message>
        <source>BtnAvionics</source>
        <translation>Avionics</translation>
    </message>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnGNC</source>
        <translation>GNC</translation>
    </message>
    <message>
        <source>BtnSetAvionicsScope</source>
        <translation>Set to avionics</translation>
    </message>
    <message>
        <source>BtnSetToCH1</source>
        <translation>Set to CH1</translation>
    </message>
    <message>
        <source>BtnSetToCH2</source>
        <translation>Set to CH2</translation>
    </message>
    <message>
        <source>BtnSetUAVScope</source>
        <translation>Set to UAV</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>ErrLeverArmCompPara</source>
        <translation>Lever-arm compensation</translation>
    </message>
    <message>
        <source>GpbAMCHSetting</source>
        <translation>Avionics modules</translation>
    </message>
    <message>
        <source>GpbFlightLight</source>
        <translation>Flight light</translation>
    </message>
    <message>
        <source>GpbGPSRedundacnyManagement</source>
        <translation>GPS redundancy</translation>
    </message>
    <message>
        <source>GpbInstallAttitudeAngle</source>
        <translation>Installation attitude</translation>
    </message>
    <message>
        <source>GpbInstallGPSAerialPostion</source>
        <translation>GPS antenna position</translation>
    </message>
    <message>
        <source>GpbLeverArmCompPara</source>
        <translation>Lever-arm compensation</translation>
    </message>
    <message>
        <source>GpbMagneticDeclination</source>
        <translation>Magnetic declination</translation>
    </message>
    <message>
        <source>GpbMagneticType</source>
        <translation>Compass type</translation>
    </message>
    <message>
        <source>LabAvionics</source>
        <translation>Avionics</translation>
    </message>
    <message>
        <source>LabCH1AM</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>LabCH2AM</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDirAngle</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabId</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLightColcor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>LabLightMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabLightState</source>
        <translation>State</translation>
    </message>
    <message>
        <source>LabMagneticDeclination</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabPitchAngle</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LabUAV</source>
        <translation>UAV</translation>
    </message>
    <message>
        <source>LabUnkownCHAM</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>LabXFront</source>
        <translation>X front</translation>
    </message>
    <message>
        <source>LabYRight</source>
        <translation>Y right</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabZDown</source>
        <translation>Z down</translation>
    </message>
    <message>
        <source>LitBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>LitBuiltInGPS</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>LitBuiltInGPSPriority</source>
        <translation>Built-in GPS first</translation>
    </message>
    <message>
        <source>LitDirectAntDualRed</source>
        <translation>Dual-antenna heading</translation>
    </message>
    <message>
        <source>LitDualRedundancyMode</source>
        <translation>Dual redundancy</translation>
    </message>
    <message>
        <source>LitExternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>LitExternalGPS</source>
        <translation>External</translation>
    </message>
    <message>
        <source>LitExternalGPSPriority</source>
        <translation>External GPS first</translation>
    </message>
    <message>
        <source>MsgAttitudeAngle</source>
        <translation>Installation attitude</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgCompassType</source>
        <translation>Compass type</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgExGNSSAerialPostion</source>
        <translation>External GPS antenna position</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGPSAerialPostion</source>
        <translation>Built-in GPS antenna position</translation>
    </message>
    <message>
        <source>MsgGPSRedundantManagement</source>
        <translation>GPS redundancy</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInstGuideMainForm</source>
        <translation>Installation guide</translation>
    </message>
    <message>
        <source>MsgInvalidCustomColor</source>
        <translation>No valid colour was chosen; the light stays red. Pick a colour button or type one as #RRGGBB.</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMagneticDeclination</source>
        <translation>Magnetic declination</translation>
    </message>
    <message>
        <source>MsgMorethan2AMPlsCheck</source>
        <translation>More than two avionics modules answer on the CAN bus. Only the two with the lowest serial numbers are shown; please check the modules.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadLacCCfgParaFailed</source>
        <translation>Uploading the lever-arm compensation failed.</translation>
    </message>
    <message>
        <source>MsgUploadingMagDecFailed</source>
        <translation>Uploading the magnetic declination failed.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>RdbAlwayBright</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>RdbCustom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>RdbFlash</source>
        <translation>Flashing</translation>
    </message>
    <message>
        <source>RdbFlight</source>
        <translation>Flight</translation>
    </message>
    <message>
        <source>RdbGreen</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>RdbRed</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>RdbState</source>
        <translation>State</translation>
    </message>
    <message>
        <source>RdbWhite</source>
        <translation>White</translation>
    </message>
    <message>
        <source>btnCusstomColor</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>LimitParaFlightPhaseForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbFlightPhaseControlPara</source>
        <translation>Flight phase thresholds</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlightToGroundCAS</source>
        <translation>Flight to ground CAS:</translation>
    </message>
    <message>
        <source>LabFlightToGroundVelocity</source>
        <translation>Flight to ground vel.:</translation>
    </message>
    <message>
        <source>LabGroundToFlightCAS</source>
        <translation>Ground to flight CAS:</translation>
    </message>
    <message>
        <source>LabGroundToFlightVelocity</source>
        <translation>Ground to flight vel.:</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFlightPhaseThreshold</source>
        <translation>Flight-phase thresholds</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgLimitParaForm</source>
        <translation>Flight phase thresholds</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>MRAngleVelocityForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAngRateAdPara</source>
        <translation>Extended rate terms</translation>
    </message>
    <message>
        <source>GpbAngleVelocityPara</source>
        <translation>Angular rate gains</translation>
    </message>
    <message>
        <source>GpbMRGainSchPara</source>
        <translation>Gain schedule</translation>
    </message>
    <message>
        <source>LabAngAccErrLimit1</source>
        <translation>Accel. error limit 1</translation>
    </message>
    <message>
        <source>LabAngAccErrLimit2</source>
        <translation>Accel. error limit 2</translation>
    </message>
    <message>
        <source>LabAngRateErrLimit1</source>
        <translation>Rate error limit 1</translation>
    </message>
    <message>
        <source>LabAngRateErrLimit2</source>
        <translation>Rate error limit 2</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDegPerSecTwo</source>
        <translation> °/s²</translation>
    </message>
    <message>
        <source>LabDifferential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation> %</translation>
    </message>
    <message>
        <source>LabPercentPerDegPerSec</source>
        <translation> %/(°/s)</translation>
    </message>
    <message>
        <source>LabPercentPerDegPerSecTwo</source>
        <translation> %/(°/s²)</translation>
    </message>
    <message>
        <source>LabPitchAngRateLimit</source>
        <translation>Pitch rate limit</translation>
    </message>
    <message>
        <source>LabPitchDiff</source>
        <translation>Pitch differential</translation>
    </message>
    <message>
        <source>LabPitchIntegral</source>
        <translation>Pitch integral</translation>
    </message>
    <message>
        <source>LabPitchIntegralLimit</source>
        <translation>Pitch integral limit</translation>
    </message>
    <message>
        <source>LabPitchKSoft</source>
        <translation>Pitch KSoft</translation>
    </message>
    <message>
        <source>LabPitchProportional</source>
        <translation>Pitch proportional</translation>
    </message>
    <message>
        <source>LabPitchTarAngRateLimit</source>
        <translation>Pitch target limit</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRollAngRateLimit</source>
        <translation>Roll rate limit</translation>
    </message>
    <message>
        <source>LabRollDiff</source>
        <translation>Roll differential</translation>
    </message>
    <message>
        <source>LabRollIntegral</source>
        <translation>Roll integral</translation>
    </message>
    <message>
        <source>LabRollIntegralLimit</source>
        <translation>Roll integral limit</translation>
    </message>
    <message>
        <source>LabRollKSoft</source>
        <translation>Roll KSoft</translation>
    </message>
    <message>
        <source>LabRollProportional</source>
        <translation>Roll proportional</translation>
    </message>
    <message>
        <source>LabTarAngRateLimit</source>
        <translation>Roll target limit</translation>
    </message>
    <message>
        <source>LabTargetAngleVelocityX</source>
        <translation>Target rate X</translation>
    </message>
    <message>
        <source>LabTargetAngleVelocityY</source>
        <translation>Target rate Y</translation>
    </message>
    <message>
        <source>LabTargetAngleVelocityZ</source>
        <translation>Target rate Z</translation>
    </message>
    <message>
        <source>LabTorqueX</source>
        <translation>Torque X</translation>
    </message>
    <message>
        <source>LabTorqueY</source>
        <translation>Torque Y</translation>
    </message>
    <message>
        <source>LabTorqueZ</source>
        <translation>Torque Z</translation>
    </message>
    <message>
        <source>LabYawAngRateLimit</source>
        <translation>Yaw rate limit</translation>
    </message>
    <message>
        <source>LabYawDiff</source>
        <translation>Yaw differential</translation>
    </message>
    <message>
        <source>LabYawIntegral</source>
        <translation>Yaw integral</translation>
    </message>
    <message>
        <source>LabYawIntegralLimit</source>
        <translation>Yaw integral limit</translation>
    </message>
    <message>
        <source>LabYawKSoft</source>
        <translation>Yaw KSoft</translation>
    </message>
    <message>
        <source>LabYawProportional</source>
        <translation>Yaw proportional</translation>
    </message>
    <message>
        <source>LabYawTarAngRateLimit</source>
        <translation>Yaw target limit</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAngleVel</source>
        <translation>Angular rate gains</translation>
    </message>
    <message>
        <source>MsgMRAngleVelForm</source>
        <translation>Multirotor angular rate</translation>
    </message>
    <message>
        <source>MsgMRRateCtrlEx</source>
        <translation>Extended rate terms</translation>
    </message>
    <message>
        <source>MsgMRRateGainSch</source>
        <translation>Rate gain schedule</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>TabAdvancedPara</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>TabBaisc</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>TabGainPara</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>MRAssignControlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbActuatorSBUSInfoPara</source>
        <translation>SBUS actuators</translation>
    </message>
    <message>
        <source>GpbPWM9ActuatorInfoPara</source>
        <translation>Parachute actuator (PWM 9)</translation>
    </message>
    <message>
        <source>GpbPWMVoltPara</source>
        <translation>PWM output voltage</translation>
    </message>
    <message>
        <source>LabCameraPhoto</source>
        <translation>Camera trigger</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMid</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabNum</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>LabUnload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>LitDirtForward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LitDirtReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>MsgActuatorPrcht</source>
        <translation>Parachute actuator</translation>
    </message>
    <message>
        <source>MsgActuatorSBUS</source>
        <translation>SBUS actuator</translation>
    </message>
    <message>
        <source>MsgAllChannel</source>
        <translation>: all channels</translation>
    </message>
    <message>
        <source>MsgAssignControlForm</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRActuatorSBUS</source>
        <translation>SBUS actuator</translation>
    </message>
    <message>
        <source>MsgMRActuatorSBUSInfo</source>
        <translation>SBUS actuators</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPWMVoltage</source>
        <translation>PWM output voltage</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>MRAttitudeForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAttitudeAngularVelocityPara</source>
        <translation>Attitude loop</translation>
    </message>
    <message>
        <source>GpbPitchChannel</source>
        <translation>Pitch channel</translation>
    </message>
    <message>
        <source>GpbRollChannel</source>
        <translation>Roll channel</translation>
    </message>
    <message>
        <source>GpbYawChannel</source>
        <translation>Yaw channel</translation>
    </message>
    <message>
        <source>LabAngleVelocityLimit</source>
        <translation>Rate limit</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabCurrentRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabCurrentYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation> °/s</translation>
    </message>
    <message>
        <source>LabDifferential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabIntegralLimit</source>
        <translation>Integral limit</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLimit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabPercentPerDeg</source>
        <translation> %/°</translation>
    </message>
    <message>
        <source>LabPercentPerDegPerSec</source>
        <translation> %/(°/s)</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabTargetAngularVelocityX</source>
        <translation>Target rate X</translation>
    </message>
    <message>
        <source>LabTargetAngularVelocityY</source>
        <translation>Target rate Y</translation>
    </message>
    <message>
        <source>LabTargetAngularVelocityZ</source>
        <translation>Target rate Z</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabTargetYaw</source>
        <translation>Target yaw</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRAttForm</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPitchChannel</source>
        <translation>Pitch channel</translation>
    </message>
    <message>
        <source>MsgRollChannel</source>
        <translation>Roll channel</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgYawChannel</source>
        <translation>Yaw channel</translation>
    </message>
</context>
<context>
    <name>MRControlLayoutForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GbpDBusCtrlAssign</source>
        <translation>D-BUS control assignment</translation>
    </message>
    <message>
        <source>GpbControlAllocation</source>
        <translation>Mixer layout</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCoord</source>
        <translation> coords</translation>
    </message>
    <message>
        <source>LabDBusFunc1</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>LabDBusFunc2</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>LabDBusMotor1</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabDBusMotor2</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabDBusUnsed</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabElectircRotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>LabEngineStarter</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlightType</source>
        <translation>Flight type</translation>
    </message>
    <message>
        <source>LabFunction</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMissionServo</source>
        <translation>Servo</translation>
    </message>
    <message>
        <source>LabMotor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabMotorCoor</source>
        <translation>Motor coords</translation>
    </message>
    <message>
        <source>LabMotorDir</source>
        <translation>Motor rotation</translation>
    </message>
    <message>
        <source>LabMotorIndex</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabMotorKa</source>
        <translation>Motor Ka</translation>
    </message>
    <message>
        <source>LabMotorKh</source>
        <translation>Motor Kh</translation>
    </message>
    <message>
        <source>LabMotorKp</source>
        <translation>Motor Kp</translation>
    </message>
    <message>
        <source>LabMotorKq</source>
        <translation>Motor Kq</translation>
    </message>
    <message>
        <source>LabParachute</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>LabPlusMax</source>
        <translation>Max pulse</translation>
    </message>
    <message>
        <source>LabPlusMin</source>
        <translation>Min pulse</translation>
    </message>
    <message>
        <source>LabPlusStop</source>
        <translation>Stop pulse</translation>
    </message>
    <message>
        <source>LabRotationDir</source>
        <translation> rotation</translation>
    </message>
    <message>
        <source>LabServoTiltAng</source>
        <translation>Servo tilt angle</translation>
    </message>
    <message>
        <source>LabTiltK</source>
        <translation>Tilt coefficient</translation>
    </message>
    <message>
        <source>LabUnused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>LabYawK</source>
        <translation>Yaw coefficient</translation>
    </message>
    <message>
        <source>LitClockWise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>LitCountClockWise</source>
        <translation>Counter-clockwise</translation>
    </message>
    <message>
        <source>MRControlAllocation</source>
        <translation>Mixer layout</translation>
    </message>
    <message>
        <source>MSgUploadingMRY3RParaFailed</source>
        <translation>The controller refused the Y3R geometry; the values it holds are shown again</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDBusCtrlAssign</source>
        <translation>D-BUS control assignment</translation>
    </message>
    <message>
        <source>MsgDBusCtrlAssignTimeOut</source>
        <translation>The controller did not answer: the D-BUS outputs after the last one moved were not transferred. Check the link and try again.</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRControlAllocation</source>
        <translation>MR control allocation</translation>
    </message>
    <message>
        <source>MsgMRY3RCa</source>
        <translation>Y3R geometry</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndMrCaForm</source>
        <translation>Multirotor layout</translation>
    </message>
    <message>
        <source>gpbY3CtrlAssign</source>
        <translation>Y3R geometry</translation>
    </message>
</context>
<context>
    <name>MRHeightForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbVerticalVelocityPara</source>
        <translation>Height to vertical speed</translation>
    </message>
    <message>
        <source>GpbVerticalVelocityThrottlePara</source>
        <translation>Vertical speed to throttle</translation>
    </message>
    <message>
        <source>LabAscentFeedForward</source>
        <translation>Climb feed-forward</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabCurrentVelocity</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>LabDescendingFeedForward</source>
        <translation>Descent feed-forward</translation>
    </message>
    <message>
        <source>LabDiffHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabDifferential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabIntegralLimit</source>
        <translation>Integral limit</translation>
    </message>
    <message>
        <source>LabIntegralThresold</source>
        <translation>Integral threshold</translation>
    </message>
    <message>
        <source>LabLEPAttenuationCoefficient</source>
        <translation>Attenuation coefficient</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxAscentVelocity</source>
        <translation>Max climb speed</translation>
    </message>
    <message>
        <source>LabMaxDescendVelocity</source>
        <translation>Max descent speed</translation>
    </message>
    <message>
        <source>LabMaxThrottle</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>LabMeterPerSecPerMeter</source>
        <translation> (m/s)/m</translation>
    </message>
    <message>
        <source>LabMidThrottle</source>
        <translation>Hover throttle</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMinThrottle</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation> %</translation>
    </message>
    <message>
        <source>LabPercentPerMeter</source>
        <translation> %/m</translation>
    </message>
    <message>
        <source>LabPercentPerMeterPerSec</source>
        <translation> %/(m/s)</translation>
    </message>
    <message>
        <source>LabPercentPerMeterPerSecTwo</source>
        <translation> %/(m/s²)</translation>
    </message>
    <message>
        <source>LabPercentPerTwoMeterPerSec</source>
        <translation>%/(m/s)²</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabProportionalThresold</source>
        <translation>Proportional threshold</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabTargetHeight</source>
        <translation>Target height</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>LabTargetVeloctiy</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRHeightForm</source>
        <translation>Multirotor vertical speed</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgVVel</source>
        <translation>Height to vertical speed</translation>
    </message>
    <message>
        <source>MsgVVelThr</source>
        <translation>Vertical speed to throttle</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>MRHeightOverLoadCtrlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbMRAirlineCtrlPara</source>
        <translation>Airline control</translation>
    </message>
    <message>
        <source>GpbMROLCAlgPara</source>
        <translation>Height control algorithm</translation>
    </message>
    <message>
        <source>GpbMROLCtrlPara</source>
        <translation>Overload control</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentACC</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>LabCurrentHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabCurrentVelocity</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>LabDiffHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEnableYawCtrl</source>
        <translation>Yaw by stick</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>LabKIAccThr</source>
        <translation>Acc. to throttle KI</translation>
    </message>
    <message>
        <source>LabKpAccThr</source>
        <translation>Acc. to throttle KP</translation>
    </message>
    <message>
        <source>LabKpVerAcc</source>
        <translation>Speed to acc. KP</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxDownAcc</source>
        <translation>Max down acc.</translation>
    </message>
    <message>
        <source>LabMaxThr</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabMaxUpAcc</source>
        <translation>Max up acc.</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMeterPerMeterPerSecTwo</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>LabMeterPerSecTWOPerMeterPerSec</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMinThr</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPercentPerMeterPerMeterPerSecTwo</source>
        <translation>%·s²/m</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>LabTarVelDownLimit</source>
        <translation>Descent limit</translation>
    </message>
    <message>
        <source>LabTarVelUpLimit</source>
        <translation>Climb limit</translation>
    </message>
    <message>
        <source>LabTargetACC</source>
        <translation>Target acc.</translation>
    </message>
    <message>
        <source>LabTargetHeight</source>
        <translation>Target height</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target velocity</translation>
    </message>
    <message>
        <source>LabTargetVeloctiy</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>LabThrLPFLimit</source>
        <translation>Throttle filter</translation>
    </message>
    <message>
        <source>LabThrLowPassedFilterLimit</source>
        <translation>Throttle low-pass</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Thr.</translation>
    </message>
    <message>
        <source>LibEnable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitOLCAlg</source>
        <translation>Overload control</translation>
    </message>
    <message>
        <source>LitVelCtrlAlg</source>
        <translation>Velocity control</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRHeightForm</source>
        <translation>Multirotor vertical speed</translation>
    </message>
    <message>
        <source>MsgMrAirlineCtrlPara</source>
        <translation>Airline control</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgOLCAlg</source>
        <translation>Height control algorithm</translation>
    </message>
    <message>
        <source>MsgOLCPara</source>
        <translation>Height overload control</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>MRLocationForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbHVelAttExPara</source>
        <translation>Acceleration limit</translation>
    </message>
    <message>
        <source>GpbLocationAttitudePara</source>
        <translation>Velocity to attitude</translation>
    </message>
    <message>
        <source>GpbLocationVelocityPara</source>
        <translation>Position to velocity</translation>
    </message>
    <message>
        <source>LabAccLimit</source>
        <translation>Acc. limit</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentEastBoundVelocity</source>
        <translation>East speed</translation>
    </message>
    <message>
        <source>LabCurrentNorthBoundVelocity</source>
        <translation>North speed</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerMeterPerSec</source>
        <translation>°/(m/s)</translation>
    </message>
    <message>
        <source>LabDegPerMeterPerSecTWO</source>
        <translation>°/(m/s²)</translation>
    </message>
    <message>
        <source>LabDifferential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabDifferentianal</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>LabEastBoundError</source>
        <translation>East error</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFeedForward</source>
        <translation>Feed-fwd.</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabIntegralLimit</source>
        <translation>KI limit</translation>
    </message>
    <message>
        <source>LabIntegralThreshold</source>
        <translation>KI threshold</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLimit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabMeterPerSecPerMeter</source>
        <translation>(m/s)/m</translation>
    </message>
    <message>
        <source>LabMeterPerSecPerMeterPerSec</source>
        <translation>1</translation>
    </message>
    <message>
        <source>LabMeterPerSecTwo</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabNorthBoundError</source>
        <translation>North error</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>LabTargetEastBoundVelocity</source>
        <translation>Target east speed</translation>
    </message>
    <message>
        <source>LabTargetNorthBoundVelocity</source>
        <translation>Target north speed</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRHorVelocityAttitudeEx</source>
        <translation>Horizontal acceleration limit</translation>
    </message>
    <message>
        <source>MsgMRLocationForm</source>
        <translation>Multirotor horizontal velocity</translation>
    </message>
    <message>
        <source>MsgMRLocationVel</source>
        <translation>Position to velocity</translation>
    </message>
    <message>
        <source>MsgMRLocationVelAttr</source>
        <translation>Velocity to attitude</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>MRParaCfgPageForm</name>
    <message>
        <source>MsgMRAngleVelocity</source>
        <translation>Multirotor angular rate</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Multirotor attitude</translation>
    </message>
    <message>
        <source>MsgMRHeight</source>
        <translation>Multirotor vertical velocity</translation>
    </message>
    <message>
        <source>MsgMRHeightOverload</source>
        <translation>Multirotor height overload</translation>
    </message>
    <message>
        <source>MsgMRLocation</source>
        <translation>Multirotor horizontal velocity</translation>
    </message>
    <message>
        <source>MsgMRParaCfgForm</source>
        <translation>Multirotor configuration</translation>
    </message>
    <message>
        <source>MsgMRPositionOverload</source>
        <translation>Multirotor position overload</translation>
    </message>
    <message>
        <source>MsgSubPageAltitude</source>
        <translation>Vertical velocity</translation>
    </message>
    <message>
        <source>MsgSubPageAngleVelocity</source>
        <translation>Angular rate</translation>
    </message>
    <message>
        <source>MsgSubPageAttitude</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>MsgSubPageHeightOLC</source>
        <translation>Height overload</translation>
    </message>
    <message>
        <source>MsgSubPageLocation</source>
        <translation>Horizontal velocity</translation>
    </message>
    <message>
        <source>MsgSubPagePOSOLC</source>
        <translation>Position overload</translation>
    </message>
</context>
<context>
    <name>MRPosOverLoadCtrlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbMROLCAlgPara</source>
        <translation>Horizontal control algorithm</translation>
    </message>
    <message>
        <source>GpbMROLCtrlPara</source>
        <translation>Overload control</translation>
    </message>
    <message>
        <source>LabAccLimit</source>
        <translation>Acceleration limit</translation>
    </message>
    <message>
        <source>LabAttLimit</source>
        <translation>Attitude limit</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentEastBoundVelocity</source>
        <translation>East speed</translation>
    </message>
    <message>
        <source>LabCurrentNorthBoundVelocity</source>
        <translation>North speed</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerMeterPerSecTWO</source>
        <translation>°/(m/s²)</translation>
    </message>
    <message>
        <source>LabDeghPerMeterPerSecTWO</source>
        <translation>°/(m/s²)</translation>
    </message>
    <message>
        <source>LabEastBoundError</source>
        <translation>East speed error</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabForeward</source>
        <translation>Feed-forward</translation>
    </message>
    <message>
        <source>LabKIAccAtt</source>
        <translation>Acc. to attitude KI</translation>
    </message>
    <message>
        <source>LabKpAccAtt</source>
        <translation>Acc. to attitude KP</translation>
    </message>
    <message>
        <source>LabKpVelAcc</source>
        <translation>Speed to acc. KP</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMeterPerSecTWO</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>LabMeterPerSecTWOPerMeterPerSec</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>LabMeterPserSecTWOPerMeterPerSec</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabNorthBoundError</source>
        <translation>North speed error</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>LabTargetEastBoundVelocity</source>
        <translation>Target east speed</translation>
    </message>
    <message>
        <source>LabTargetNorthBoundVelocity</source>
        <translation>Target north speed</translation>
    </message>
    <message>
        <source>LitOLCAlg</source>
        <translation>Overload control</translation>
    </message>
    <message>
        <source>LitVelCtrlAlg</source>
        <translation>Velocity control</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRLocationForm</source>
        <translation>Multirotor position overload</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgOLCAlg</source>
        <translation>Horizontal control algorithm</translation>
    </message>
    <message>
        <source>MsgOLCPara</source>
        <translation>Position overload control</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>MRTelemetryCfgPageForm</name>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Acceleration X, Y, Z (m/s²)</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>GpbAdditionalInfoLowFrequancy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Angular rate X, Y, Z (deg/s)</translation>
    </message>
    <message>
        <source>GpbSensorInfoLowFrequancy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFreq</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFrequancy</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFreq</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFrequancy</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>LabActuatorDuration</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorDuration </source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorVoltage</source>
        <translation>Servo voltage</translation>
    </message>
    <message>
        <source>LabAltimeterCompensated</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter off</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter on</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude error</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Accel. X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Accel. Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Accel. Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>LabBattaryVoltage</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Int. compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Int. compass clean</translation>
    </message>
    <message>
        <source>LabCASTAS</source>
        <translation>CAS / TAS</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU load</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle no.</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass backup</translation>
    </message>
    <message>
        <source>LabCompassRedundantSwitchState</source>
        <translation>Compass switch</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabCompasssRedundantMode</source>
        <translation>Compass mode</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Status bits</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go</translation>
    </message>
    <message>
        <source>LabDistanceToTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabDistancetoTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabEngineSpeed</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>Ext. compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>Ext. compass clean</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>Ext. compass off</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>Ext. compass on</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>Ext. GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>Ext. GPS count</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>Ext. GPS fix mode</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>Ext. GPS horiz. acc.</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>Ext. GPS off</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>Ext. GPS on</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>Ext. GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>Ext. GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>Ext. GPS vert. acc.</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>Sensors valid</translation>
    </message>
    <message>
        <source>LabExternalTelemetery</source>
        <translation>External telemetry</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabFCModeStatus</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabFWFCOutput</source>
        <translation>FW outputs</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>Fix mode</translation>
    </message>
    <message>
        <source>LabGPSPositionQuality</source>
        <translation>GPS position quality</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position: good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position: poor</translation>
    </message>
    <message>
        <source>LabGPSRedundantMode</source>
        <translation>GPS mode</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS backup</translation>
    </message>
    <message>
        <source>LabGPSRedundantSwitchState</source>
        <translation>GPS switch</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>Vertical accuracy</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscope over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscope in range</translation>
    </message>
    <message>
        <source>LabGyroscopesOverRange</source>
        <translation>Gyroscope range</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>Fix, high quality</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horiz. accuracy</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabMRFCOutput</source>
        <translation>MR outputs</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Compass calibrated</translation>
    </message>
    <message>
        <source>LabMagInterfere</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagNeedCali</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Compass needs calibration</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Compass over range</translation>
    </message>
    <message>
        <source>LabMagPosOverRange</source>
        <translation>Compass range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Compass in range</translation>
    </message>
    <message>
        <source>LabManualControl</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMotorControl</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>LabMotorOutput</source>
        <translation>Motor outputs</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Fix, normal quality</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabRC</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Rel. altimeter</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Loops left</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge (%)</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>LabSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>LabSystemVoltage </source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude</translation>
    </message>
    <message>
        <source>LabTargetCAS</source>
        <translation>Target CAS</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target point</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target velocity</translation>
    </message>
    <message>
        <source>LabTargetVelocityNED</source>
        <translation>Target vel. NED</translation>
    </message>
    <message>
        <source>LabTelemetry</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temp. (°C)</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabTurnRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Built-in GPS</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>External GPS</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown</translation>
    </message>
    <message>
        <source>LabYokeControl</source>
        <translation>RC sticks</translation>
    </message>
    <message>
        <source>MsgMRTelInfoForm</source>
        <translation>Multirotor telemetry</translation>
    </message>
</context>
<context>
    <name>MrCrashProtectForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbMRCrashProtectCtrlPara</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>LabAngRDelay</source>
        <translation>Rate delay</translation>
    </message>
    <message>
        <source>LabAngRPrt</source>
        <translation>Rate protection</translation>
    </message>
    <message>
        <source>LabAngRTh</source>
        <translation>Rate threshold</translation>
    </message>
    <message>
        <source>LabAttDelay</source>
        <translation>Attitude delay</translation>
    </message>
    <message>
        <source>LabAttThPrt</source>
        <translation>Attitude protection</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabDescentRDelay</source>
        <translation>Descent delay</translation>
    </message>
    <message>
        <source>LabDescentRPrt</source>
        <translation>Descent protection</translation>
    </message>
    <message>
        <source>LabDescentRTh</source>
        <translation>Descent threshold</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabMillSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>LabOpenPrcht</source>
        <translation>Open parachute</translation>
    </message>
    <message>
        <source>LabPitchTh</source>
        <translation>Pitch threshold</translation>
    </message>
    <message>
        <source>LabPrchtDelay</source>
        <translation>Parachute delay</translation>
    </message>
    <message>
        <source>LabRollTh</source>
        <translation>Roll threshold</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRCrashProtect</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>OtherInfoPageForm</name>
    <message>
        <source>MsgSubPageCanRoute</source>
        <translation>CAN routing</translation>
    </message>
    <message>
        <source>MsgSubPageDataRecord</source>
        <translation>Data recorder</translation>
    </message>
    <message>
        <source>MsgSubPageGNCVerInfo</source>
        <translation>Firmware version</translation>
    </message>
</context>
<context>
    <name>OvAssignCtrolDBusCtrlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>ChkUseUnloadValue</source>
        <translation>Use the unload value</translation>
    </message>
    <message>
        <source>GbpDBusCtrlAssign</source>
        <translation>D-BUS control assignment</translation>
    </message>
    <message>
        <source>GbpDBusDefaultStartPos</source>
        <translation>D-BUS default start position</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDBusUnsed</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEngineStarter</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlap</source>
        <translation>Flap</translation>
    </message>
    <message>
        <source>LabFunction</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>LabFwServo</source>
        <translation>Servo</translation>
    </message>
    <message>
        <source>LabFwThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabLandingGear</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMissionServo</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>LabMotorIndex</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabMrRotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>LabParachute</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabServoIndex</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>LabStartPos</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabTrServo</source>
        <translation>Tilt servo</translation>
    </message>
    <message>
        <source>LabUnused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDBusCtrlAssign</source>
        <translation>D-BUS control assignment</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndAcDBusCtrlForm</source>
        <translation>D-BUS outputs</translation>
    </message>
</context>
<context>
    <name>OvCANRouteSettingForm</name>
    <message>
        <source>BtnPull</source>
        <translation>Pull</translation>
    </message>
    <message>
        <source>BtnRead</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>GpbCANRoute</source>
        <translation>CAN routing</translation>
    </message>
    <message>
        <source>LabCANId</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>LabCHId</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEnable</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>LabEncypt</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMixFlag</source>
        <translation>Mixing</translation>
    </message>
    <message>
        <source>LabPullCANInfo</source>
        <translation>Pull the information of a bus device</translation>
    </message>
    <message>
        <source>LabTelFreq</source>
        <translation>Telemetry period</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitEncypted</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>LitMixed</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>LitNoEncypted</source>
        <translation>Not encrypted</translation>
    </message>
    <message>
        <source>LitNoMixed</source>
        <translation>Not mixed</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>MsgCANInfoPlaceholder</source>
        <translation>The record of the device pulled below appears here, in hexadecimal.</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUnknwonCANId</source>
        <translation>The CAN ID must be a whole number from 0 to 65535.</translation>
    </message>
    <message>
        <source>MsgUnknwonTelFreq</source>
        <translation>The telemetry period must be a whole number of milliseconds from 200 to 65535.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndCANRouteSettingForm</source>
        <translation>CAN routing</translation>
    </message>
</context>
<context>
    <name>OvComLinkCfgForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbMultiPlaneId</source>
        <translation>Multi-aircraft ID</translation>
    </message>
    <message>
        <source>GpbTelPeriod</source>
        <translation>Telemetry period</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMultiPlaneId</source>
        <translation>Aircraft ID</translation>
    </message>
    <message>
        <source>LabPeriod</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgTeleCycle</source>
        <translation>Telemetry period</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingSetMultiPlaneFcsIdFailed</source>
        <translation>Setting the aircraft ID failed.</translation>
    </message>
    <message>
        <source>MsgUploadingSetTelPeriodFailed</source>
        <translation>Setting the telemetry period failed.</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>RBtnDisabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>RBtnEnable</source>
        <translation>Enabled</translation>
    </message>
</context>
<context>
    <name>OvCustomMessageBox</name>
    <message>
        <source>BtnCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>BtnNo</source>
        <translation>No</translation>
    </message>
    <message>
        <source>BtnOk</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>BtnYes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>OvDialogService</name>
    <message>
        <source>LabListedCount</source>
        <translation>%1 (%2 in the list below)</translation>
    </message>
</context>
<context>
    <name>OvFLCustomColorMgrForm</name>
    <message>
        <source>BtnCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>BtnOK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInvalidColor</source>
        <translation>Invalid colour: type # and hexadecimal digits, such as #FFA500.</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>WndColorMgr</source>
        <translation>Custom colour</translation>
    </message>
</context>
<context>
    <name>OvFirmwareDetector</name>
    <message>
        <source>MsgFirwareTypeError</source>
        <translation>The flight controller reports a firmware type this station does not know.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgLinkAddressInvalid</source>
        <translation>The controller address "%1" in the link settings (sysconfig.xml) is not an IPv4 address.</translation>
    </message>
    <message>
        <source>MsgLinkAddressInvalidHint</source>
        <translation>Correct the address in the link settings to an IPv4 address such as 192.168.1.10, or choose the vehicle type by hand.</translation>
    </message>
    <message>
        <source>MsgLinkAddressInvalidRetryHint</source>
        <translation>Correct the address in the link settings to an IPv4 address such as 192.168.1.10 (sysconfig.xml, or for this run under Link settings), then open the link again under Link settings.</translation>
    </message>
    <message>
        <source>MsgNeedConnectGNC</source>
        <translation>No answer from the flight controller. Check the link (cable, radio, address and ports) and that the controller is powered, or choose the vehicle type by hand.</translation>
    </message>
    <message>
        <source>MsgSerialLinkNotOpened</source>
        <translation>The link to the flight controller could not be opened: serial port</translation>
    </message>
    <message>
        <source>MsgSerialLinkNotOpenedHint</source>
        <translation>Connect the serial device (and close any program that uses it), or choose another serial port in the link settings (sysconfig.xml), or choose the vehicle type by hand.</translation>
    </message>
    <message>
        <source>MsgSerialLinkNotOpenedRetryHint</source>
        <translation>Connect the serial device (and close any program that uses it), or choose another serial port in the link settings (sysconfig.xml, or for this run under Link settings), then open the link again under Link settings.</translation>
    </message>
    <message>
        <source>MsgUdpLinkNotOpened</source>
        <translation>The link to the flight controller could not be opened: the station could not bind its local UDP port</translation>
    </message>
    <message>
        <source>MsgUdpLinkNotOpenedHint</source>
        <translation>Close the program that holds this port (another station?) or change the local port in the link settings (sysconfig.xml), or choose the vehicle type by hand.</translation>
    </message>
    <message>
        <source>MsgUdpLinkNotOpenedRetryHint</source>
        <translation>Close the program that holds this port (another station?) or change the local port in the link settings (sysconfig.xml, or for this run under Link settings), then open the link again under Link settings.</translation>
    </message>
</context>
<context>
    <name>OvFwHeightDoubleLoopCtrlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>CmbFuncDoubleLoop</source>
        <translation>Double loop</translation>
    </message>
    <message>
        <source>CmbFuncSingleLoop</source>
        <translation>Single loop</translation>
    </message>
    <message>
        <source>GpbHgtCtrlModePara</source>
        <translation>Height control mode</translation>
    </message>
    <message>
        <source>GpbHgtToLiftingPara</source>
        <translation>Height to climb speed</translation>
    </message>
    <message>
        <source>GpbVelocityPitchPara</source>
        <translation>Vertical speed to pitch</translation>
    </message>
    <message>
        <source>LabClimbAngle</source>
        <translation>Climb angle</translation>
    </message>
    <message>
        <source>LabClimbDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabClimbSpeedLimit</source>
        <translation>Climb limit</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabDampingCoef</source>
        <translation>Damping</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerMeterPerSec</source>
        <translation>°/(m/s)</translation>
    </message>
    <message>
        <source>LabDegPerSecPerMeterPerSec</source>
        <translation>°/s/(m/s)</translation>
    </message>
    <message>
        <source>LabDescSpeedLimit</source>
        <translation>Descent limit</translation>
    </message>
    <message>
        <source>LabDiffHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabDifferenceHeight</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>LabDiveAngleLimit</source>
        <translation>Dive angle</translation>
    </message>
    <message>
        <source>LabDiveDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHgtCtrlMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabHtlpKp</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabIntegral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLimit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabProportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabTargetHeight</source>
        <translation>Target height</translation>
    </message>
    <message>
        <source>LabTargetVertSpeed</source>
        <translation>Target vert. speed</translation>
    </message>
    <message>
        <source>LabVerticalSpeed</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgHeightConfig</source>
        <translation>Height control mode</translation>
    </message>
    <message>
        <source>MsgHeightToLiftSpeed</source>
        <translation>Height to climb speed</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgVelocityPitch</source>
        <translation>Vertical speed to pitch</translation>
    </message>
    <message>
        <source>WndHgtDbLoopCtrlForm</source>
        <translation>Height double loop</translation>
    </message>
</context>
<context>
    <name>OvLiveChart</name>
    <message>
        <source>MsgChartMinNotBelowMax</source>
        <translation>Min must be below Max. The chart keeps its range.</translation>
    </message>
    <message>
        <source>MsgChartRangeNotNumber</source>
        <translation>Max and Min must be numbers. The chart keeps its range.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>OvOther2AsFuelCurveForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CmFuncDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>CmFuncEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>GpbFwAsFuelCurveParam</source>
        <translation>Airspeed over fuel</translation>
    </message>
    <message>
        <source>LabAs</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>LabAutoCalcSpeedPara</source>
        <translation>Automatic speed calculation</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCruiseSpeed</source>
        <translation>Cruise speed</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlapSpeed</source>
        <translation>Flap speed</translation>
    </message>
    <message>
        <source>LabFuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>LabLandingSpeed</source>
        <translation>Landing speed</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabSlowDownSpeed</source>
        <translation>Slow-down speed</translation>
    </message>
    <message>
        <source>LabStallSpeed</source>
        <translation>Stall speed</translation>
    </message>
    <message>
        <source>LabTakeOffSpeed</source>
        <translation>Take-off speed</translation>
    </message>
    <message>
        <source>MsgAsFuelCurveSpeed</source>
        <translation>Airspeed over fuel curve</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgEnableAsFuelCurve</source>
        <translation>Automatic speed calculation switch</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingAsFuelCurveFailed</source>
        <translation>Uploading the airspeed over fuel curve failed.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndAsFuelCurveForm</source>
        <translation>Airspeed and fuel curves</translation>
    </message>
</context>
<context>
    <name>OvOther2CameraParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbCameraInstallPosAttr</source>
        <translation>Camera installation position and attitude</translation>
    </message>
    <message>
        <source>GpbCameraShutter</source>
        <translation>Camera shutter</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabPicth</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabShutterInterval</source>
        <translation>Shortest shutter interval</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>MsgCameraInstall</source>
        <translation>Camera shutter parameters</translation>
    </message>
    <message>
        <source>MsgCameraSetup</source>
        <translation>Camera installation parameters</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndOther2CameraParamForm</source>
        <translation>Camera</translation>
    </message>
</context>
<context>
    <name>OvOther2CheckParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CmMtDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>CmMtEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>CmRefChan0</source>
        <translation>Channel 0</translation>
    </message>
    <message>
        <source>CmRefChan1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>CmRefChan2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>CmRefChan3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>CmRotSpdClosedLoop</source>
        <translation>Closed loop</translation>
    </message>
    <message>
        <source>CmRotSpdNotClosedLoop</source>
        <translation>Open loop</translation>
    </message>
    <message>
        <source>GpbFwMotorMonitorParam</source>
        <translation>Fixed-wing motor monitor</translation>
    </message>
    <message>
        <source>GpbFwMotorTestParam</source>
        <translation>Fixed-wing motor self-test</translation>
    </message>
    <message>
        <source>GpbMrMotorMonitorParam</source>
        <translation>Multirotor motor monitor</translation>
    </message>
    <message>
        <source>GpbMrMotorTestParam</source>
        <translation>Multirotor motor self-test</translation>
    </message>
    <message>
        <source>GpbMrMotorTestTimeParam</source>
        <translation>Motor test timing</translation>
    </message>
    <message>
        <source>GpbServoMonitorParam</source>
        <translation>Servo monitor</translation>
    </message>
    <message>
        <source>GpbStructMonitorParam</source>
        <translation>Structure monitor</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMmpRpmTh</source>
        <translation>Speed threshold</translation>
    </message>
    <message>
        <source>LabMmpVoltTh</source>
        <translation>Voltage threshold</translation>
    </message>
    <message>
        <source>LabMtEnable</source>
        <translation>Self-test</translation>
    </message>
    <message>
        <source>LabMtType</source>
        <translation>Speed loop</translation>
    </message>
    <message>
        <source>LabProcessTime</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>LabRefChan</source>
        <translation>Voltage channel</translation>
    </message>
    <message>
        <source>LabRpmPerMin</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>LabRpmRef</source>
        <translation>Speed reference</translation>
    </message>
    <message>
        <source>LabRpmTh</source>
        <translation>Speed threshold</translation>
    </message>
    <message>
        <source>LabRpmThrTh</source>
        <translation>Speed/throttle threshold</translation>
    </message>
    <message>
        <source>LabSmpCtrlErrorTh</source>
        <translation>Control error threshold</translation>
    </message>
    <message>
        <source>LabSmpCurrentTh</source>
        <translation>Current threshold</translation>
    </message>
    <message>
        <source>LabSmpEnableMark</source>
        <translation>Enable mask</translation>
    </message>
    <message>
        <source>LabSmpTempTh</source>
        <translation>Temperature threshold</translation>
    </message>
    <message>
        <source>LabSmpVoltTh</source>
        <translation>Voltage threshold</translation>
    </message>
    <message>
        <source>LabStdVoltage</source>
        <translation>Standard voltage</translation>
    </message>
    <message>
        <source>LabThrErrTh</source>
        <translation>Throttle error threshold</translation>
    </message>
    <message>
        <source>LabThrRef</source>
        <translation>Throttle reference</translation>
    </message>
    <message>
        <source>LabThrTh</source>
        <translation>Throttle threshold</translation>
    </message>
    <message>
        <source>LabVolTh</source>
        <translation>Voltage threshold</translation>
    </message>
    <message>
        <source>LabVoltRefChan</source>
        <translation>Voltage channel</translation>
    </message>
    <message>
        <source>LabWaitingTime</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFwMotorMonitor</source>
        <translation>Fixed-wing motor monitor</translation>
    </message>
    <message>
        <source>MsgFwMotorTest</source>
        <translation>Fixed-wing motor self-test</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMrMotorMonitor</source>
        <translation>Multirotor motor monitor</translation>
    </message>
    <message>
        <source>MsgMrMotorTest</source>
        <translation>Multirotor motor self-test</translation>
    </message>
    <message>
        <source>MsgMrMotorTestTime</source>
        <translation>Motor test timing</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgServoMonitor</source>
        <translation>Servo monitor</translation>
    </message>
    <message>
        <source>MsgStructMonitor</source>
        <translation>Structure monitor</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingFwMotorMonitorParamFailed</source>
        <translation>Uploading the fixed-wing motor monitor parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadingFwMotorTestParamFailed</source>
        <translation>Uploading the fixed-wing motor self-test parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadingMrMotorMonitorParamFailed</source>
        <translation>Uploading the multirotor motor monitor parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadingMrMotorTestParamFailed</source>
        <translation>Uploading the multirotor motor self-test parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadingMrMotorTestTimeParamFailed</source>
        <translation>Uploading the motor test timing failed.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingServoMonitorParamFailed</source>
        <translation>Uploading the servo monitor parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadingStructMonitorParamFailed</source>
        <translation>Uploading the structure monitor parameters failed.</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndOther2CheckParamForm</source>
        <translation>Checks</translation>
    </message>
</context>
<context>
    <name>OvOther2Flight1ParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbBatteryProtect</source>
        <translation>Battery protection</translation>
    </message>
    <message>
        <source>GpbInnerLoopConfig</source>
        <translation>Inner loop</translation>
    </message>
    <message>
        <source>GpbQpManualCtrlParam</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCruisePower</source>
        <translation>Cruise power</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFwAngleRate</source>
        <translation>FW angle rate</translation>
    </message>
    <message>
        <source>LabFwCtrlMode</source>
        <translation>FW ctrl mode</translation>
    </message>
    <message>
        <source>LabFwManualCtrl</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>LabFwMaxGlideCAS</source>
        <translation>Max glide CAS</translation>
    </message>
    <message>
        <source>LabFwMidGlideCAS</source>
        <translation>Mid glide CAS</translation>
    </message>
    <message>
        <source>LabFwMinGlideCAS</source>
        <translation>Min glide CAS</translation>
    </message>
    <message>
        <source>LabFwPitchAttrRateFF</source>
        <translation>FW pitch FF</translation>
    </message>
    <message>
        <source>LabFwRollAttrRateFF</source>
        <translation>FW roll rate FF</translation>
    </message>
    <message>
        <source>LabFwVelDown</source>
        <translation>Descent speed</translation>
    </message>
    <message>
        <source>LabFwVelUp</source>
        <translation>Climb speed</translation>
    </message>
    <message>
        <source>LabFwYawRateLimit</source>
        <translation>Yaw rate limit</translation>
    </message>
    <message>
        <source>LabHybCtrlMode</source>
        <translation>Hybrid control</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMrCtrlMode</source>
        <translation>MR ctrl mode</translation>
    </message>
    <message>
        <source>LabMrHeightThrehold1</source>
        <translation>Height threshold 1</translation>
    </message>
    <message>
        <source>LabMrHeightThrehold2</source>
        <translation>Height threshold 2</translation>
    </message>
    <message>
        <source>LabMrInnerLoop</source>
        <translation>MR rate FF</translation>
    </message>
    <message>
        <source>LabMrManualCtrl</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>LabMrSafetyMode</source>
        <translation>Safety mode</translation>
    </message>
    <message>
        <source>LabMrVelXLimit</source>
        <translation>Forward speed limit</translation>
    </message>
    <message>
        <source>MsgBatteryProtect</source>
        <translation>Battery protection</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInnerLoop</source>
        <translation>Inner loop</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgQpManualCtrl</source>
        <translation>QP manual control</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingBatteryProtectParameterFailed</source>
        <translation>The controller refused the battery protection parameters</translation>
    </message>
    <message>
        <source>MsgUploadingInnerLoopParameterFailed</source>
        <translation>The controller refused the inner loop parameters</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingQpManualCtrlParameterFailed</source>
        <translation>The controller refused the manual control parameters</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndOther2Flight1ParamForm</source>
        <translation>Flight parameters 1</translation>
    </message>
    <message>
        <source>cmAttrDDDistSupp</source>
        <translation>Attitude DD, disturbance rejection</translation>
    </message>
    <message>
        <source>cmFuncDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>cmFuncEnable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>cmFuncNormal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>cmFuncWeakTo00Percent</source>
        <translation>Weakened to 0%</translation>
    </message>
    <message>
        <source>cmFuncWeakTo10Percent</source>
        <translation>Weakened to 10%</translation>
    </message>
    <message>
        <source>cmFuncWeakTo20Percent</source>
        <translation>Weakened to 20%</translation>
    </message>
    <message>
        <source>cmFuncWeakTo30Percent</source>
        <translation>Weakened to 30%</translation>
    </message>
    <message>
        <source>cmFuncWeakTo40Percent</source>
        <translation>Weakened to 40%</translation>
    </message>
    <message>
        <source>cmNlPidDistSupp</source>
        <translation>NLPID, disturbance suppression</translation>
    </message>
    <message>
        <source>cmPidDistSupp</source>
        <translation>PID, disturbance suppression</translation>
    </message>
    <message>
        <source>cmUseAI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>cmUseBms</source>
        <translation>BMS</translation>
    </message>
    <message>
        <source>cmUseVolt</source>
        <translation>Voltage</translation>
    </message>
</context>
<context>
    <name>OvOther2Flight2ParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAttrRateCtrlParam</source>
        <translation>FW attitude rate control</translation>
    </message>
    <message>
        <source>GpbAutoBrakeCtrl</source>
        <translation>Horizontal brake</translation>
    </message>
    <message>
        <source>GpbFwAirSpeedCtrlParam</source>
        <translation>Airspeed control</translation>
    </message>
    <message>
        <source>GpbMRTarAttRateLimitParam</source>
        <translation>MR attitude rate limit</translation>
    </message>
    <message>
        <source>GpbMrThrustCurveParam</source>
        <translation>MR thrust curve</translation>
    </message>
    <message>
        <source>LabAscKD</source>
        <translation>KD</translation>
    </message>
    <message>
        <source>LabAttr2Rate</source>
        <translation>Attitude to rate</translation>
    </message>
    <message>
        <source>LabAutoBrakeRespone</source>
        <translation>Brake acceleration</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFwCutoffFreq</source>
        <translation>Cutoff frequency</translation>
    </message>
    <message>
        <source>LabFwILimit</source>
        <translation>I limit</translation>
    </message>
    <message>
        <source>LabFwKD</source>
        <translation>KD</translation>
    </message>
    <message>
        <source>LabFwKI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>LabFwKMaxAdapt</source>
        <translation>Max adaptive gain</translation>
    </message>
    <message>
        <source>LabFwKMinAdapt</source>
        <translation>Min adaptive gain</translation>
    </message>
    <message>
        <source>LabFwKP</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>LabFwPitchAttrRateCtrlParam</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabFwRollAttrRateCtrlParam</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabKNL</source>
        <translation>Nonlinear gain</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMrThrustCurveEnable</source>
        <translation>Thrust curve</translation>
    </message>
    <message>
        <source>LabMrThrustCurveK</source>
        <translation>Curve factor</translation>
    </message>
    <message>
        <source>LabPitchRateLimit</source>
        <translation>Pitch rate limit:</translation>
    </message>
    <message>
        <source>LabRateLimit</source>
        <translation>Rate limit</translation>
    </message>
    <message>
        <source>LabRollRateLimit</source>
        <translation>Roll rate limit:</translation>
    </message>
    <message>
        <source>LabTarAccLimit</source>
        <translation>Acceleration limit</translation>
    </message>
    <message>
        <source>LabThrCutoffFreq</source>
        <translation>Throttle cutoff</translation>
    </message>
    <message>
        <source>LabThrMidPos</source>
        <translation>Throttle middle</translation>
    </message>
    <message>
        <source>MsgAirSpeedCtrl</source>
        <translation>Airspeed control</translation>
    </message>
    <message>
        <source>MsgAttrRateCtrl</source>
        <translation>FW attitude rate control</translation>
    </message>
    <message>
        <source>MsgBrakeCtrlPara</source>
        <translation>Horizontal brake</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMRThrustCurvePara</source>
        <translation>MR thrust curve</translation>
    </message>
    <message>
        <source>MsgMrTarAttRateLimitPara</source>
        <translation>MR attitude rate limit</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingAirSpeedCtrlParameterFailed</source>
        <translation>The controller refused the airspeed control parameters</translation>
    </message>
    <message>
        <source>MsgUploadingAttrRateCtrlParameterFailed</source>
        <translation>The controller refused the attitude rate control parameters</translation>
    </message>
    <message>
        <source>MsgUploadingAutoBrakeCtrlParameterFailed</source>
        <translation>The controller refused the horizontal brake parameters</translation>
    </message>
    <message>
        <source>MsgUploadingMrTarAttRateLimitParamFailed</source>
        <translation>The controller refused the attitude rate limits</translation>
    </message>
    <message>
        <source>MsgUploadingMrThrustCurveParamFailed</source>
        <translation>The controller refused the thrust curve parameters</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndOther2Flight2Param</source>
        <translation>Flight parameters 2</translation>
    </message>
    <message>
        <source>cmFuncDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>cmFuncEnable</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>OvOther2Flight3ParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>ErrFWAirSpeedToPitchCtrl</source>
        <translation>Airspeed to pitch control</translation>
    </message>
    <message>
        <source>ErrFwThrRateLimitParam</source>
        <translation>FW throttle rate limit</translation>
    </message>
    <message>
        <source>ErrMrRateCtrlPara2</source>
        <translation>MR rate control 2</translation>
    </message>
    <message>
        <source>ErrMrRateCtrlPara3</source>
        <translation>MR rate control 3</translation>
    </message>
    <message>
        <source>ErrMrVelUCtrlPara3</source>
        <translation>MR vertical velocity control</translation>
    </message>
    <message>
        <source>ErrMrVelUCtrlPara3Failed</source>
        <translation>The controller refused the vertical velocity control parameters</translation>
    </message>
    <message>
        <source>ErrUploadFwAirSpeedToPitchCtrlFailed</source>
        <translation>The controller refused the airspeed to pitch parameters</translation>
    </message>
    <message>
        <source>ErrUploadFwThrRateLimitParamFailed</source>
        <translation>The controller refused the throttle rate limit</translation>
    </message>
    <message>
        <source>ErrUploadMrRateCtrlPara2Failed</source>
        <translation>The controller refused the rate control 2 parameters</translation>
    </message>
    <message>
        <source>ErrUploadMrRateCtrlPara3Failed</source>
        <translation>The controller refused the rate control 3 parameters</translation>
    </message>
    <message>
        <source>GpFwThrRateLimitParam</source>
        <translation>FW throttle rate limit</translation>
    </message>
    <message>
        <source>GpbFwAirspeedToPitchCtrlPara</source>
        <translation>FW airspeed to pitch</translation>
    </message>
    <message>
        <source>GpbMRRateCtrlPara2</source>
        <translation>MR rate control</translation>
    </message>
    <message>
        <source>GpbMRRateCtrlPara3</source>
        <translation>MR rate control switch</translation>
    </message>
    <message>
        <source>GpbMRVelUCtrlPara3</source>
        <translation>MR vertical velocity</translation>
    </message>
    <message>
        <source>LabAccCutOffFreq</source>
        <translation>Acc. cutoff</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFwAs2PcKi</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>LabFwAs2PcKiLimitMax</source>
        <translation>Max pitch</translation>
    </message>
    <message>
        <source>LabFwAs2PcKiLimitMin</source>
        <translation>Min pitch</translation>
    </message>
    <message>
        <source>LabFwAs2PcKp</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>LabFwRateLimit</source>
        <translation>Rate limit</translation>
    </message>
    <message>
        <source>LabFwTrlpEngineType</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMrRcp3Enable</source>
        <translation>Rate control</translation>
    </message>
    <message>
        <source>LabMrRcp3VoltRef</source>
        <translation>Voltage reference</translation>
    </message>
    <message>
        <source>LabRateCtrlPara2Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRateCtrlPara2Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabRateCtrlPara2Yaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabTarAccCutOffFreq</source>
        <translation>Target acc. cutoff</translation>
    </message>
    <message>
        <source>LabThrRateLimit</source>
        <translation>Throttle rate limit</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFwAirSpeedToPitchCtrl</source>
        <translation>Airspeed to pitch control</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMrRateCtrlPara2</source>
        <translation>MR rate control 2</translation>
    </message>
    <message>
        <source>MsgMrRateCtrlPara3</source>
        <translation>MR rate control 3</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndOther2Flight3Form</source>
        <translation>Flight parameters 3</translation>
    </message>
    <message>
        <source>cmElecEngine</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>cmFuncDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>cmFuncEnable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>cmOilEngine</source>
        <translation>Fuel</translation>
    </message>
</context>
<context>
    <name>OvOther2FollowFlightForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbFwFastTrackCtrlParam</source>
        <translation>Fast tracking</translation>
    </message>
    <message>
        <source>GpbFwTrackCtrlParam</source>
        <translation>Target tracking</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurTurnDegRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFFOsc1SideDis</source>
        <translation>Side distance</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFollowWaitTime</source>
        <translation>Follow wait</translation>
    </message>
    <message>
        <source>LabFrameYawToTurnRate</source>
        <translation>Frame yaw to turn</translation>
    </message>
    <message>
        <source>LabFtcpKp</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>LabFtcpKpn</source>
        <translation>KPn</translation>
    </message>
    <message>
        <source>LabHoverRadius</source>
        <translation>Hover radius</translation>
    </message>
    <message>
        <source>LabHoverWaitTime</source>
        <translation>Hover wait</translation>
    </message>
    <message>
        <source>LabKP_YawFrameDeadZoneOpt</source>
        <translation>Yaw dead zone opt.</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxHoverRadius</source>
        <translation>Max. radius</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMinHoverRadius</source>
        <translation>Min. radius</translation>
    </message>
    <message>
        <source>LabPitchFrameDeadZoneTh</source>
        <translation>Pitch dead zone</translation>
    </message>
    <message>
        <source>LabRadiusChangeRate</source>
        <translation>Radius rate</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>LabSearchWaitTime</source>
        <translation>Search wait</translation>
    </message>
    <message>
        <source>LabTargetLostWaitTime</source>
        <translation>Target lost wait</translation>
    </message>
    <message>
        <source>LabTargetRollAngle</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabTargetTurnDegRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabYawFrameDeadZoneAngle</source>
        <translation>Yaw dead zone ang.</translation>
    </message>
    <message>
        <source>LabYawFrameDeadZonePoint</source>
        <translation>Yaw dead zone pt.</translation>
    </message>
    <message>
        <source>LabYawThrottle</source>
        <translation>Yaw throttle</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFwFastTrackCtrlPara</source>
        <translation>Fast tracking</translation>
    </message>
    <message>
        <source>MsgFwTrackCtrlPara</source>
        <translation>Target tracking</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingFollowFlightFailed</source>
        <translation>The controller refused the target tracking parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingFwFastTrackCtrlFailed</source>
        <translation>The controller refused the fast tracking parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndOther2FollowFlightForm</source>
        <translation>Follow flight</translation>
    </message>
    <message>
        <source>labFFOsc1SideSpeed</source>
        <translation>Side speed</translation>
    </message>
</context>
<context>
    <name>OvOther2MissileCtrlParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GbpAngVelToRud</source>
        <translation>Angular rate to rudder</translation>
    </message>
    <message>
        <source>GbpDualLoopPGParam</source>
        <translation>Dual-loop overload gains</translation>
    </message>
    <message>
        <source>GbpOverloadToAngVelParam</source>
        <translation>Overload to angular rate</translation>
    </message>
    <message>
        <source>GbpSingleDualLoopSet</source>
        <translation>Loop setting</translation>
    </message>
    <message>
        <source>GbpSingleLoopPGParam</source>
        <translation>Single-loop overload gains</translation>
    </message>
    <message>
        <source>GpbTerGuideParam</source>
        <translation>Terminal guidance</translation>
    </message>
    <message>
        <source>LabBTTSensitivity</source>
        <translation>BTT sensitivity</translation>
    </message>
    <message>
        <source>LabControlMode</source>
        <translation>Control mode</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurOverLoad</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>LabCurPitchAngVel</source>
        <translation>Pitch rate</translation>
    </message>
    <message>
        <source>LabCurYawAngVel</source>
        <translation>Yaw rate</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabElERud</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabGimbalHeadUpLimit</source>
        <translation>Gimbal rise limit</translation>
    </message>
    <message>
        <source>LabHgtProtectEnable</source>
        <translation>Height protection</translation>
    </message>
    <message>
        <source>LabHorAngAccLimit</source>
        <translation>Hor. acc. limit</translation>
    </message>
    <message>
        <source>LabHorAngVelLimit</source>
        <translation>Hor. rate limit</translation>
    </message>
    <message>
        <source>LabHorFOVVel</source>
        <translation>Hor. view rate</translation>
    </message>
    <message>
        <source>LabHorKI</source>
        <translation>Hor. KI</translation>
    </message>
    <message>
        <source>LabHorKILimit</source>
        <translation>Hor. KI limit</translation>
    </message>
    <message>
        <source>LabHorKP</source>
        <translation>Hor. KP</translation>
    </message>
    <message>
        <source>LabHorOverloadKP</source>
        <translation>Hor. overload KP</translation>
    </message>
    <message>
        <source>LabHorOverloadLimit</source>
        <translation>Hor. overload limit</translation>
    </message>
    <message>
        <source>LabKI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>LabKILimit</source>
        <translation>KI limit</translation>
    </message>
    <message>
        <source>LabKP</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMaxAdptCoeff</source>
        <translation>Max. adapt.</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMinAdptCoeff</source>
        <translation>Min. adapt.</translation>
    </message>
    <message>
        <source>LabProtHeight</source>
        <translation>Protection height</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRollRateLimit</source>
        <translation>Roll rate limit:</translation>
    </message>
    <message>
        <source>LabSTTEnbaleThrd</source>
        <translation>STT threshold</translation>
    </message>
    <message>
        <source>LabTarOverLoad</source>
        <translation>Target overload</translation>
    </message>
    <message>
        <source>LabTarOverload</source>
        <translation>Target overload</translation>
    </message>
    <message>
        <source>LabTarPitchAngVel</source>
        <translation>Target pitch rate</translation>
    </message>
    <message>
        <source>LabTarRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabTarYawAngVel</source>
        <translation>Target yaw rate</translation>
    </message>
    <message>
        <source>LabVHorFOVAngVelMeanLen</source>
        <translation>Hor. rate filter</translation>
    </message>
    <message>
        <source>LabVerAngAccLimit</source>
        <translation>Ver. acc. limit</translation>
    </message>
    <message>
        <source>LabVerAngVelLimit</source>
        <translation>Ver. rate limit</translation>
    </message>
    <message>
        <source>LabVerFOVAngVelMeanLen</source>
        <translation>Ver. rate filter</translation>
    </message>
    <message>
        <source>LabVerFOVVel</source>
        <translation>Ver. view rate</translation>
    </message>
    <message>
        <source>LabVerKI</source>
        <translation>Ver. KI</translation>
    </message>
    <message>
        <source>LabVerKILimit</source>
        <translation>Ver. KI limit</translation>
    </message>
    <message>
        <source>LabVerKP</source>
        <translation>Ver. KP</translation>
    </message>
    <message>
        <source>LabVerOverloadKP</source>
        <translation>Ver. overload KP</translation>
    </message>
    <message>
        <source>LabVerOverloadLimit</source>
        <translation>Ver. overload limit</translation>
    </message>
    <message>
        <source>LabYawCh</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitDualLoop</source>
        <translation>Dual loop</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitSingleLoop</source>
        <translation>Single loop</translation>
    </message>
    <message>
        <source>MsgAngularVelToRUDPara</source>
        <translation>Angular rate to rudder</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDualLoopPGPara</source>
        <translation>Dual-loop overload gains</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgFwAVTR</source>
        <translation>Angular rate to rudder</translation>
    </message>
    <message>
        <source>MsgFwDLPG</source>
        <translation>Dual-loop overload gains</translation>
    </message>
    <message>
        <source>MsgFwMissileCtrl</source>
        <translation>Terminal guidance</translation>
    </message>
    <message>
        <source>MsgFwOLTAV</source>
        <translation>Overload to angular rate</translation>
    </message>
    <message>
        <source>MsgFwSDLS</source>
        <translation>Loop setting</translation>
    </message>
    <message>
        <source>MsgFwSLPG</source>
        <translation>Single-loop overload gains</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgOverloadToAngularVelPara</source>
        <translation>Overload to angular rate</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgSingleDualLoopSetPara</source>
        <translation>Loop setting</translation>
    </message>
    <message>
        <source>MsgSingleLoopPGPara</source>
        <translation>Single-loop overload gains</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingFwAVTRParaFailed</source>
        <translation>The controller refused the angular rate to rudder gains.</translation>
    </message>
    <message>
        <source>MsgUploadingFwDLPGParaFailed</source>
        <translation>The controller refused the dual-loop overload gains.</translation>
    </message>
    <message>
        <source>MsgUploadingFwMissileCtrlFailed</source>
        <translation>The controller refused the terminal guidance parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingFwOLTAVParaFailed</source>
        <translation>The controller refused the overload to angular rate gains.</translation>
    </message>
    <message>
        <source>MsgUploadingFwSDLSParaFailed</source>
        <translation>The controller refused the loop setting.</translation>
    </message>
    <message>
        <source>MsgUploadingFwSLPGParaFailed</source>
        <translation>The controller refused the single-loop overload gains.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndMissileCtrlParamForm</source>
        <translation>Terminal guidance</translation>
    </message>
    <message>
        <source>btnDualLoop</source>
        <translation>Dual loop</translation>
    </message>
    <message>
        <source>btnSingLoop</source>
        <translation>Single loop</translation>
    </message>
    <message>
        <source>labPitchCh</source>
        <translation>Pitch</translation>
    </message>
</context>
<context>
    <name>OvOther2MrObsAvoidForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAvoidObsCtrlPara</source>
        <translation>Avoidance manoeuvre</translation>
    </message>
    <message>
        <source>GpbAvoidObsDetectCfg</source>
        <translation>Avoidance switch</translation>
    </message>
    <message>
        <source>GpbAvoidObsDetectPara</source>
        <translation>Obstacle detection</translation>
    </message>
    <message>
        <source>LabAvoidObsEnable</source>
        <translation>Avoidance</translation>
    </message>
    <message>
        <source>LabAvoidObsMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabOcpClimbSpeed</source>
        <translation>Climb speed</translation>
    </message>
    <message>
        <source>LabOcpCstClimb</source>
        <translation>Climbing time</translation>
    </message>
    <message>
        <source>LabOcpCstWait</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>LabOsdCamHorAng</source>
        <translation>Camera horizontal angle</translation>
    </message>
    <message>
        <source>LabOsdCamSetupPitch</source>
        <translation>Camera mounting pitch</translation>
    </message>
    <message>
        <source>LabOsdCamVerAng</source>
        <translation>Camera vertical angle</translation>
    </message>
    <message>
        <source>LabOsdMiniAvoidDistance</source>
        <translation>All-round minimum distance</translation>
    </message>
    <message>
        <source>LabOsdObsAvoidDis</source>
        <translation>Avoidance distance</translation>
    </message>
    <message>
        <source>LabOsdPassHeight</source>
        <translation>Passage height</translation>
    </message>
    <message>
        <source>LabOsdPassWidth</source>
        <translation>Passage width</translation>
    </message>
    <message>
        <source>LitAvoidObsClimb</source>
        <translation>Climb over</translation>
    </message>
    <message>
        <source>LitAvoidObsLand</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitTopLotier</source>
        <translation>Loiter above</translation>
    </message>
    <message>
        <source>MsgAvoidCtrlPara</source>
        <translation>Avoidance manoeuvre</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgObsDetectConfig</source>
        <translation>Avoidance switch and mode</translation>
    </message>
    <message>
        <source>MsgObsDetectPara</source>
        <translation>Obstacle detection</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingMrObsAvoidCfgFailed</source>
        <translation>The controller refused the avoidance switch and mode.</translation>
    </message>
    <message>
        <source>MsgUploadingMrObsAvoidCtrlParaFailed</source>
        <translation>The controller refused the avoidance manoeuvre parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingMrObsAvoidParaFailed</source>
        <translation>The controller refused the obstacle detection parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndMrObsAvoidForm</source>
        <translation>Obstacle avoidance</translation>
    </message>
</context>
<context>
    <name>OvOther2ParamCfgPageForm</name>
    <message>
        <source>MsgAsFuelCurveParam</source>
        <translation>Fuel curve</translation>
    </message>
    <message>
        <source>MsgCameraParam</source>
        <translation>Camera parameters</translation>
    </message>
    <message>
        <source>MsgCheckParam</source>
        <translation>Check parameters</translation>
    </message>
    <message>
        <source>MsgFlight1Param</source>
        <translation>Flight parameters 1</translation>
    </message>
    <message>
        <source>MsgFlight2Param</source>
        <translation>Flight parameters 2</translation>
    </message>
    <message>
        <source>MsgFlight3Param</source>
        <translation>Flight parameters 3</translation>
    </message>
    <message>
        <source>MsgFollowFlightParam</source>
        <translation>Follow flight</translation>
    </message>
    <message>
        <source>MsgMissileCtrlParam</source>
        <translation>Terminal guidance</translation>
    </message>
    <message>
        <source>MsgMrObsAvoidParam</source>
        <translation>Obstacle avoidance</translation>
    </message>
    <message>
        <source>MsgSubPageASFuel</source>
        <translation>Fuel curve</translation>
    </message>
    <message>
        <source>MsgSubPageCamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>MsgSubPageCheck</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>MsgSubPageFly1</source>
        <translation>Flight 1</translation>
    </message>
    <message>
        <source>MsgSubPageFly2</source>
        <translation>Flight 2</translation>
    </message>
    <message>
        <source>MsgSubPageFly3</source>
        <translation>Flight 3</translation>
    </message>
    <message>
        <source>MsgSubPageFollowFlight</source>
        <translation>Follow flight</translation>
    </message>
    <message>
        <source>MsgSubPageMissile</source>
        <translation>Terminal guidance</translation>
    </message>
    <message>
        <source>MsgSubPageObsAvoid</source>
        <translation>Obstacle avoidance</translation>
    </message>
    <message>
        <source>MsgSubPageVoltPro</source>
        <translation>Voltmeter protection</translation>
    </message>
    <message>
        <source>MsgVoltmeterProtectParam</source>
        <translation>Voltmeter protection</translation>
    </message>
    <message>
        <source>WndOther2ParamCfgPageForm</source>
        <translation>Extensions</translation>
    </message>
</context>
<context>
    <name>OvOther2VoltmeterProParamForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbVoltmeterProChan1</source>
        <translation>Voltmeter channel 1</translation>
    </message>
    <message>
        <source>GpbVoltmeterProChan2</source>
        <translation>Voltmeter channel 2</translation>
    </message>
    <message>
        <source>GpbVoltmeterProChan3</source>
        <translation>Voltmeter channel 3</translation>
    </message>
    <message>
        <source>GpbVoltmeterProChan4</source>
        <translation>Voltmeter channel 4</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabTriggerDelayLevel1</source>
        <translation>Level 1 delay</translation>
    </message>
    <message>
        <source>LabTriggerDelayLevel2</source>
        <translation>Level 2 delay</translation>
    </message>
    <message>
        <source>LabTriggerDelayLevel3</source>
        <translation>Level 3 delay</translation>
    </message>
    <message>
        <source>LabVoltProLevel1</source>
        <translation>Level 1 voltage</translation>
    </message>
    <message>
        <source>LabVoltProLevel2</source>
        <translation>Level 2 voltage</translation>
    </message>
    <message>
        <source>LabVoltProLevel3</source>
        <translation>Level 3 voltage</translation>
    </message>
    <message>
        <source>LabVoltmeterProtectLevel1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>LabVoltmeterProtectLevel2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>LabVoltmeterProtectLevel3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>LabVpProtection</source>
        <translation> voltage</translation>
    </message>
    <message>
        <source>LabVpTriggleDelay</source>
        <translation> delay</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingVoltmeterProtectFailed</source>
        <translation>The controller refused the voltmeter protection parameters.</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgVoltmeterProtect</source>
        <translation>Voltmeter protection</translation>
    </message>
    <message>
        <source>WndOther2VoltProForm</source>
        <translation>Voltmeter protection</translation>
    </message>
</context>
<context>
    <name>OvParamPage</name>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>OvPayLoadParaForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbGimbalFrame</source>
        <translation>Gimbal frame</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabTiltAngPitchFrame</source>
        <translation>Frame pitch tilt:</translation>
    </message>
    <message>
        <source>LabTiltAngRollFrame</source>
        <translation>Frame roll tilt:</translation>
    </message>
    <message>
        <source>LabTiltAnglePitchFrame</source>
        <translation>Frame pitch tilt:</translation>
    </message>
    <message>
        <source>LabTiltAngleRollFrame</source>
        <translation>Frame roll tilt:</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGimbalFrame</source>
        <translation>Gimbal frame</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPayLoadParaForm</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>OvSelectFirmwareDialog</name>
    <message>
        <source>LabProtDetectFW</source>
        <translation>Detected: fixed wing (FW)</translation>
    </message>
    <message>
        <source>LabProtDetectMR</source>
        <translation>Detected: multirotor (MR)</translation>
    </message>
    <message>
        <source>LabProtDetectQP</source>
        <translation>Detected: quad-plane (QP)</translation>
    </message>
    <message>
        <source>LabProtFW</source>
        <translation>Fixed wing (FW) selected</translation>
    </message>
    <message>
        <source>LabProtMR</source>
        <translation>Multirotor (MR) selected</translation>
    </message>
    <message>
        <source>LabProtQP</source>
        <translation>Quad-plane (QP) selected</translation>
    </message>
    <message>
        <source>LabProtocol</source>
        <translation>Choose the vehicle type of the flight controller.</translation>
    </message>
    <message>
        <source>MsgMEPlaneMgrForm</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>btnLogin</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>OvStartup</name>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgSysConfigInvalid</source>
        <translation>The settings file sysconfig.xml is not valid. The station cannot start.</translation>
    </message>
    <message>
        <source>MsgSysConfigMissing</source>
        <translation>The settings file sysconfig.xml is missing from the working directory. The station cannot start without it.</translation>
    </message>
    <message>
        <source>MsgSysConfigUnreadable</source>
        <translation>The settings file sysconfig.xml cannot be read. The station cannot start.</translation>
    </message>
    <message>
        <source>MsgWarning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>OvStartupWaitDialog</name>
    <message>
        <source>MsgDetectingFirmware</source>
        <translation>Looking for the flight controller and its vehicle type...</translation>
    </message>
    <message>
        <source>WndStartupWait</source>
        <translation>Stratel UAV</translation>
    </message>
</context>
<context>
    <name>OvSyncCatalogue</name>
    <message>
        <source>MsgBkgActuatorPosPin</source>
        <translation>Pin actuator positions</translation>
    </message>
    <message>
        <source>MsgBkgAirlineCtrlConfig</source>
        <translation>Route control configuration</translation>
    </message>
    <message>
        <source>MsgBkgAltLandingProtect</source>
        <translation>Alternate landing protection</translation>
    </message>
    <message>
        <source>MsgBkgBatProtect</source>
        <translation>Battery protection</translation>
    </message>
    <message>
        <source>MsgBkgCameraCap2</source>
        <translation>Camera shutter interval</translation>
    </message>
    <message>
        <source>MsgBkgCameraSetupPos</source>
        <translation>Camera mounting position and attitude</translation>
    </message>
    <message>
        <source>MsgBkgCameraYawCtrl</source>
        <translation>Camera yaw control</translation>
    </message>
    <message>
        <source>MsgBkgDataLinkProtect2</source>
        <translation>Data-link protection per flight phase</translation>
    </message>
    <message>
        <source>MsgBkgDataLinkProtectEx</source>
        <translation>Data-link protection, extended</translation>
    </message>
    <message>
        <source>MsgBkgDynRecoveryEx</source>
        <translation>Dynamic recovery, extended</translation>
    </message>
    <message>
        <source>MsgBkgDynRecoveryProtect</source>
        <translation>Dynamic recovery protection</translation>
    </message>
    <message>
        <source>MsgBkgEngineStatusEval</source>
        <translation>Engine status evaluation</translation>
    </message>
    <message>
        <source>MsgBkgFWAirspeedToPitch</source>
        <translation>Fixed-wing airspeed to pitch control</translation>
    </message>
    <message>
        <source>MsgBkgFWAltLandingCtrl</source>
        <translation>Fixed-wing alternate landing control</translation>
    </message>
    <message>
        <source>MsgBkgFWAttRateCtrl</source>
        <translation>Fixed-wing attitude rate control</translation>
    </message>
    <message>
        <source>MsgBkgFWAttRateCtrl2</source>
        <translation>Fixed-wing attitude rate control, extended</translation>
    </message>
    <message>
        <source>MsgBkgFWDynRecovery</source>
        <translation>Fixed-wing dynamic recovery</translation>
    </message>
    <message>
        <source>MsgBkgFWMotorMonitor</source>
        <translation>Fixed-wing motor monitor</translation>
    </message>
    <message>
        <source>MsgBkgFWMotorTest</source>
        <translation>Fixed-wing motor test</translation>
    </message>
    <message>
        <source>MsgBkgFWTerrainFollow</source>
        <translation>Fixed-wing terrain following</translation>
    </message>
    <message>
        <source>MsgBkgFWThrRateLimit</source>
        <translation>Fixed-wing throttle rate limit</translation>
    </message>
    <message>
        <source>MsgBkgFWTorqueFilter</source>
        <translation>Fixed-wing torque filter</translation>
    </message>
    <message>
        <source>MsgBkgFWTrackCtrl</source>
        <translation>Fixed-wing track control</translation>
    </message>
    <message>
        <source>MsgBkgFWVelUCtrl</source>
        <translation>Fixed-wing vertical velocity control</translation>
    </message>
    <message>
        <source>MsgBkgGimbalSetup</source>
        <translation>Gimbal mounting</translation>
    </message>
    <message>
        <source>MsgBkgImuFilter</source>
        <translation>IMU filter</translation>
    </message>
    <message>
        <source>MsgBkgInnerLoopConfig</source>
        <translation>Inner-loop configuration</translation>
    </message>
    <message>
        <source>MsgBkgLeverArmComp</source>
        <translation>Lever-arm compensation</translation>
    </message>
    <message>
        <source>MsgBkgMRAirlineCtrl</source>
        <translation>Multirotor route control</translation>
    </message>
    <message>
        <source>MsgBkgMRAngRateFilter</source>
        <translation>Multirotor angular-rate filter</translation>
    </message>
    <message>
        <source>MsgBkgMRAttCtrl2</source>
        <translation>Multirotor attitude control, extended</translation>
    </message>
    <message>
        <source>MsgBkgMRHeightVVelCtrl</source>
        <translation>Multirotor height to vertical velocity</translation>
    </message>
    <message>
        <source>MsgBkgMRHorBrake</source>
        <translation>Multirotor horizontal brake</translation>
    </message>
    <message>
        <source>MsgBkgMRLandingGear</source>
        <translation>Landing gear control</translation>
    </message>
    <message>
        <source>MsgBkgMRManualCtrl2</source>
        <translation>Multirotor manual control, extended</translation>
    </message>
    <message>
        <source>MsgBkgMRMotorMonitor</source>
        <translation>Multirotor motor monitor</translation>
    </message>
    <message>
        <source>MsgBkgMRMotorTest</source>
        <translation>Multirotor motor test</translation>
    </message>
    <message>
        <source>MsgBkgMRRateCtrl2</source>
        <translation>Multirotor angular rate control, extended</translation>
    </message>
    <message>
        <source>MsgBkgMRRateCtrl3</source>
        <translation>Multirotor angular rate voltage reference</translation>
    </message>
    <message>
        <source>MsgBkgMRTarAttRateLimit</source>
        <translation>Multirotor target attitude rate limit</translation>
    </message>
    <message>
        <source>MsgBkgMRThrustCurve</source>
        <translation>Multirotor thrust curve</translation>
    </message>
    <message>
        <source>MsgBkgMRTrackCtrl</source>
        <translation>Multirotor track control</translation>
    </message>
    <message>
        <source>MsgBkgMRVelUCtrl3</source>
        <translation>Multirotor vertical velocity control</translation>
    </message>
    <message>
        <source>MsgBkgMRY3R</source>
        <translation>Multirotor Y3R geometry</translation>
    </message>
    <message>
        <source>MsgBkgMotorTestTime</source>
        <translation>Motor test timing</translation>
    </message>
    <message>
        <source>MsgBkgOutputChannel</source>
        <translation>Output channel %1</translation>
    </message>
    <message>
        <source>MsgBkgPosVectorCtrl</source>
        <translation>Fixed-wing position vector control</translation>
    </message>
    <message>
        <source>MsgBkgPoseStamped</source>
        <translation>Position reference</translation>
    </message>
    <message>
        <source>MsgBkgQPAirspeedCtrl2</source>
        <translation>Quad-plane airspeed control, extended</translation>
    </message>
    <message>
        <source>MsgBkgQPLandYaw</source>
        <translation>Quad-plane recovery landing yaw</translation>
    </message>
    <message>
        <source>MsgBkgQPLandingEngine</source>
        <translation>Quad-plane landing engine control</translation>
    </message>
    <message>
        <source>MsgBkgQPManualCtrl2</source>
        <translation>Quad-plane manual control, extended</translation>
    </message>
    <message>
        <source>MsgBkgSBUSOutput</source>
        <translation>SBUS output %1</translation>
    </message>
    <message>
        <source>MsgBkgSBUSTaskConfig</source>
        <translation>SBUS remote-control task</translation>
    </message>
    <message>
        <source>MsgBkgSaeCameraCali</source>
        <translation>SAE camera calibration</translation>
    </message>
    <message>
        <source>MsgBkgSeekerGimbalFrame</source>
        <translation>Seeker gimbal frame</translation>
    </message>
    <message>
        <source>MsgBkgServoMonitor</source>
        <translation>Servo monitor</translation>
    </message>
    <message>
        <source>MsgBkgStructMonitor</source>
        <translation>Structure monitor</translation>
    </message>
    <message>
        <source>MsgBkgVoltCh3Protect</source>
        <translation>Voltage channel 3 protection</translation>
    </message>
</context>
<context>
    <name>OvTaskServosForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>ChkUseUnloadValue</source>
        <translation>Use the unload value</translation>
    </message>
    <message>
        <source>GbpDBusDefaultStartPos</source>
        <translation>D-BUS default start position</translation>
    </message>
    <message>
        <source>GbpPwmDefaultStartPos</source>
        <translation>PWM default start position</translation>
    </message>
    <message>
        <source>GbpSBusDefaultStartPos</source>
        <translation>SBUS default start position</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabServoIndex</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>LabStartPos</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDBusOutputPara</source>
        <translation>D-BUS default outputs</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPwmOutputPara</source>
        <translation>PWM default outputs</translation>
    </message>
    <message>
        <source>MsgSBusOutputPara</source>
        <translation>SBUS default outputs</translation>
    </message>
    <message>
        <source>MsgTaskServosNeedOutputs</source>
        <translation>Task servos need a board with PWM outputs (firmware 2.19 or newer) or D-BUS outputs; this board has none.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingPWMOutputParaFailed</source>
        <translation>Uploading the PWM default outputs failed: the flight controller refused them.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>WndTaskServosForm</source>
        <translation>Task servos</translation>
    </message>
</context>
<context>
    <name>OvTelemetryPage</name>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Acceleration X, Y, Z (m/s²)</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>GpbAdditionalInfoLowFrequancy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Angular rate X, Y, Z (deg/s)</translation>
    </message>
    <message>
        <source>GpbSensorInfoLowFrequancy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFreq</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFrequancy</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFreq</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFrequancy</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>LabActuatorDuration</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorDuration </source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorVoltage</source>
        <translation>Servo voltage</translation>
    </message>
    <message>
        <source>LabAltimeterCompensated</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter off</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter on</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude error</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Accel. X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Accel. Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Accel. Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>LabBattaryVoltage</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Int. compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Int. compass clean</translation>
    </message>
    <message>
        <source>LabCASTAS</source>
        <translation>CAS / TAS</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU load</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle no.</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass backup</translation>
    </message>
    <message>
        <source>LabCompassRedundantSwitchState</source>
        <translation>Compass switch</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabCompasssRedundantMode</source>
        <translation>Compass mode</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Status bits</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go</translation>
    </message>
    <message>
        <source>LabDistanceToTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabDistancetoTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabEngineSpeed</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>Ext. compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>Ext. compass clean</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>Ext. compass off</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>Ext. compass on</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>Ext. GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>Ext. GPS count</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>Ext. GPS fix mode</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>Ext. GPS horiz. acc.</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>Ext. GPS off</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>Ext. GPS on</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>Ext. GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>Ext. GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>Ext. GPS vert. acc.</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>Sensors valid</translation>
    </message>
    <message>
        <source>LabExternalTelemetery</source>
        <translation>External telemetry</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabFCModeStatus</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabFWFCOutput</source>
        <translation>FW outputs</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>Fix mode</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position: good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position: poor</translation>
    </message>
    <message>
        <source>LabGPSRedundantMode</source>
        <translation>GPS mode</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS backup</translation>
    </message>
    <message>
        <source>LabGPSRedundantSwitchState</source>
        <translation>GPS switch</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>Vertical accuracy</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscope over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscope in range</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>Fix, high quality</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horiz. accuracy</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabMRFCOutput</source>
        <translation>MR outputs</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Compass calibrated</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Compass needs calibration</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Compass over range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Compass in range</translation>
    </message>
    <message>
        <source>LabManualControl</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMotorControl</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>LabMotorOutput</source>
        <translation>Motor outputs</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Fix, normal quality</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Rel. altimeter</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Loops left</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge (%)</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>LabSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude</translation>
    </message>
    <message>
        <source>LabTargetCAS</source>
        <translation>Target CAS</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target point</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target velocity</translation>
    </message>
    <message>
        <source>LabTargetVelocityNED</source>
        <translation>Target vel. NED</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temp. (°C)</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabTurnRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Built-in GPS</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>External GPS</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown</translation>
    </message>
    <message>
        <source>LabYokeControl</source>
        <translation>RC sticks</translation>
    </message>
</context>
<context>
    <name>OvTitleBar</name>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>POSDataPageForm</name>
    <message>
        <source>BtnAirPhotoAction</source>
        <translation>Take Photo</translation>
    </message>
    <message>
        <source>BtnClearRecordPoint</source>
        <translation>Clear Points</translation>
    </message>
    <message>
        <source>BtnLoadRecordPoint</source>
        <translation>Read Point</translation>
    </message>
    <message>
        <source>BtnLoadRecordState</source>
        <translation>Read Recorder State</translation>
    </message>
    <message>
        <source>GpbAerialPhotographyCmd</source>
        <translation>Aerial Photography</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentPointNum</source>
        <translation>Points stored</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabIndex</source>
        <translation>Point index</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabTotalCapacity</source>
        <translation>Capacity (points)</translation>
    </message>
    <message>
        <source>MsgAerialPointRefused</source>
        <translation>The controller has no point at this index (status %1).</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgClearAerialPointsQuestion</source>
        <translation>Clear all aerial-photo points stored on the controller? This cannot be undone.</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPosDataForm</source>
        <translation>Aerial-Photo Points</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>ParachuteForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbAttAngRateThrdProtect</source>
        <translation>Attitude and rate threshold protection</translation>
    </message>
    <message>
        <source>GpbDriftDownCtrlPara</source>
        <translation>Drift down</translation>
    </message>
    <message>
        <source>GpbDynRecoveryProtectParam</source>
        <translation>Dynamic recovery protection</translation>
    </message>
    <message>
        <source>GpbParachuteProtection</source>
        <translation>Parachute protection</translation>
    </message>
    <message>
        <source>LabAngleRatePotectDelay</source>
        <translation>Rate protection delay</translation>
    </message>
    <message>
        <source>LabAngleRateThrd</source>
        <translation>Rate threshold</translation>
    </message>
    <message>
        <source>LabAngleRateThrdProtect</source>
        <translation>Rate protection</translation>
    </message>
    <message>
        <source>LabAttitudeProtectDelay</source>
        <translation>Attitude delay</translation>
    </message>
    <message>
        <source>LabAttitudeThrdProtect</source>
        <translation>Attitude protection</translation>
    </message>
    <message>
        <source>LabCHErrTh_Hover</source>
        <translation>Height error, hover</translation>
    </message>
    <message>
        <source>LabCHErrTh_Target</source>
        <translation>Height error, target</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCrashHeight</source>
        <translation>Crash height</translation>
    </message>
    <message>
        <source>LabCrashHeightDiff</source>
        <translation>Crash height error</translation>
    </message>
    <message>
        <source>LabCrashVelocity</source>
        <translation>Crash descent rate</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabDelayTime</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabMillSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabPitchThrd</source>
        <translation>Pitch threshold</translation>
    </message>
    <message>
        <source>LabRollThrd</source>
        <translation>Roll threshold</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>MsgAttAngThrdProt</source>
        <translation>Attitude and rate threshold protection</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgDriftDownControl</source>
        <translation>Drift down</translation>
    </message>
    <message>
        <source>MsgDynRecoveryProtect</source>
        <translation>Dynamic recovery protection</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgParachute</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>MsgPrchtProtectForm</source>
        <translation>Parachute and recovery protection</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingDynRecoveryProtectParaFailed</source>
        <translation>Uploading the dynamic recovery protection failed</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>PowerProtectionParaForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbLowPowerIIILand</source>
        <translation>Low-power III landing</translation>
    </message>
    <message>
        <source>GpbLowPowerIIIProtect</source>
        <translation>Low-power III protection</translation>
    </message>
    <message>
        <source>GpbPowerProtection</source>
        <translation>Power protection</translation>
    </message>
    <message>
        <source>GpbVoltCh3Protection</source>
        <translation>Voltage channel 3 protection</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDelayTimeI</source>
        <translation>Delay I</translation>
    </message>
    <message>
        <source>LabDelayTimeII</source>
        <translation>Delay II</translation>
    </message>
    <message>
        <source>LabDelayTimeIII</source>
        <translation>Delay III</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHoldTime</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>LabLandVeloicty</source>
        <translation>Landing speed</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPer</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabPowerI</source>
        <translation>Power I</translation>
    </message>
    <message>
        <source>LabPowerII</source>
        <translation>Power II</translation>
    </message>
    <message>
        <source>LabProtectI</source>
        <translation>Level I</translation>
    </message>
    <message>
        <source>LabProtectII</source>
        <translation>Level II</translation>
    </message>
    <message>
        <source>LabProtectIII</source>
        <translation>Level III</translation>
    </message>
    <message>
        <source>LabQuickLand</source>
        <translation>Quick landing</translation>
    </message>
    <message>
        <source>LabRudderVoltageII</source>
        <translation>Servo voltage II</translation>
    </message>
    <message>
        <source>LabSOCThrd</source>
        <translation>Charge threshold</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabSystemVoltageI</source>
        <translation>System voltage I</translation>
    </message>
    <message>
        <source>LabSystemVoltageII</source>
        <translation>System voltage II</translation>
    </message>
    <message>
        <source>LabV</source>
        <translation>V</translation>
    </message>
    <message>
        <source>LabVoltThrd</source>
        <translation>Voltage threshold</translation>
    </message>
    <message>
        <source>LitDisabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgLowPower3EmgencyLand</source>
        <translation>Low-power III landing</translation>
    </message>
    <message>
        <source>MsgLowPower3Protection</source>
        <translation>Low-power III protection</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgPowerProtectForm</source>
        <translation>Power protection</translation>
    </message>
    <message>
        <source>MsgPowerProtection</source>
        <translation>Power protection</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadinParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgVoltageCh3Protection</source>
        <translation>Voltage channel 3 protection</translation>
    </message>
</context>
<context>
    <name>QPControlLayoutForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbControlAllocation</source>
        <translation>Control allocation</translation>
    </message>
    <message>
        <source>GpbCtrlAllocEx</source>
        <translation>Allocation extension</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFlightType</source>
        <translation>Flight type</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabTiltK</source>
        <translation>Tilt coefficient</translation>
    </message>
    <message>
        <source>LabYawK</source>
        <translation>Yaw coefficient</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgQPControlAllocation</source>
        <translation>QP control allocation</translation>
    </message>
    <message>
        <source>MsgQPControlAllocationEx</source>
        <translation>QP allocation extension</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>YawK</source>
        <translation>Yaw coefficient</translation>
    </message>
</context>
<context>
    <name>QPTelemetryCfgPageForm</name>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Acceleration X, Y, Z (m/s²)</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>GpbAdditionalInfoLowFrequancy</source>
        <translation>Built-in GPS (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Angular rate X, Y, Z (deg/s)</translation>
    </message>
    <message>
        <source>GpbSensorInfoLowFrequancy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFreq</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFrequancy</source>
        <translation>High-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFreq</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFrequancy</source>
        <translation>Low-rate telemetry</translation>
    </message>
    <message>
        <source>LabActuatorDuration</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorDuration </source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>LabActuatorVoltage</source>
        <translation>Servo voltage</translation>
    </message>
    <message>
        <source>LabAltimeterCompensated</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter off</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter on</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude error</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Accel. X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Accel. Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Accel. Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>LabBattaryVoltage</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Int. compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Int. compass clean</translation>
    </message>
    <message>
        <source>LabCASTAS</source>
        <translation>CAS / TAS</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU load</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle no.</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>LabCompassRedundantMode</source>
        <translation>Compass mode</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass backup</translation>
    </message>
    <message>
        <source>LabCompassRedundantSwitchState</source>
        <translation>Compass switch</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabCompasssRedundantMode</source>
        <translation>Compass mode</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Compensated alt.</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Status bits</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go</translation>
    </message>
    <message>
        <source>LabDistanceToTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabDistancetoTarget</source>
        <translation>To target</translation>
    </message>
    <message>
        <source>LabEngineSpeed</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>Ext. compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>Ext. compass clean</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>Ext. compass off</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>Ext. compass on</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>Ext. GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>Ext. GPS count</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>Ext. GPS fix mode</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>Ext. GPS horiz. acc.</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>Ext. GPS off</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>Ext. GPS on</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>Ext. GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>Ext. GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>Ext. GPS vert. acc.</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>Sensors valid</translation>
    </message>
    <message>
        <source>LabExternalTelemetery</source>
        <translation>External telemetry</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabFCModeStatus</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabFWFCOutput</source>
        <translation>FW outputs</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>Fix mode</translation>
    </message>
    <message>
        <source>LabGPSPositionQuality</source>
        <translation>GPS position quality</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position: good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position: poor</translation>
    </message>
    <message>
        <source>LabGPSRedundantMode</source>
        <translation>GPS mode</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS backup</translation>
    </message>
    <message>
        <source>LabGPSRedundantSwitchState</source>
        <translation>GPS switch</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>Vertical accuracy</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscope over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscope in range</translation>
    </message>
    <message>
        <source>LabGyroscopesOverRange</source>
        <translation>Gyroscope range</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>Fix, high quality</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horiz. accuracy</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabMRFCOutput</source>
        <translation>MR outputs</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Compass calibrated</translation>
    </message>
    <message>
        <source>LabMagInterfere</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No compass interference</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Compass interference</translation>
    </message>
    <message>
        <source>LabMagNeedCali</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Compass needs calibration</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Compass over range</translation>
    </message>
    <message>
        <source>LabMagPosOverRange</source>
        <translation>Compass range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Compass in range</translation>
    </message>
    <message>
        <source>LabManualControl</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMotorControl</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>LabMotorOutput</source>
        <translation>Motor outputs</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Fix, normal quality</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabRC</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Rel. altimeter</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Loops left</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge (%)</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>LabSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External, by hand</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude</translation>
    </message>
    <message>
        <source>LabTargetCAS</source>
        <translation>Target CAS</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target point</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target velocity</translation>
    </message>
    <message>
        <source>LabTargetVelocityNED</source>
        <translation>Target vel. NED</translation>
    </message>
    <message>
        <source>LabTelemetry</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temp. (°C)</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabTurnRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Built-in GPS</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>External GPS</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown</translation>
    </message>
    <message>
        <source>LabYokeControl</source>
        <translation>RC sticks</translation>
    </message>
    <message>
        <source>MsgQPTelForm</source>
        <translation>Quad-plane telemetry</translation>
    </message>
</context>
<context>
    <name>QpConvertCtrlForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbQpConvertPara</source>
        <translation>Quad-plane conversion</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFWClimbHeightInc</source>
        <translation>FW extra climb:</translation>
    </message>
    <message>
        <source>LabFWClimbPitch</source>
        <translation>FW climb pitch:</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMRClimbHeight</source>
        <translation>MR climb height:</translation>
    </message>
    <message>
        <source>LabMRClimbSpeed</source>
        <translation>MR climb speed:</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPer</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabTransThrottle</source>
        <translation>Transition throttle:</translation>
    </message>
    <message>
        <source>LabWaitTime</source>
        <translation>Wait time:</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgConvert</source>
        <translation>Quad-plane conversion</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>QpConvertCtrlForm</source>
        <translation>Quad-plane conversion</translation>
    </message>
</context>
<context>
    <name>RotateEletricStarterForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbECUEngineControl</source>
        <translation>ECU engine control</translation>
    </message>
    <message>
        <source>GpbElectricStarter</source>
        <translation>Electric starter</translation>
    </message>
    <message>
        <source>GpbEngineCtrlType</source>
        <translation>Engine control type</translation>
    </message>
    <message>
        <source>GpbTachSource</source>
        <translation>Tachometer source</translation>
    </message>
    <message>
        <source>GpbTachometer</source>
        <translation>Tachometer</translation>
    </message>
    <message>
        <source>LaPinConfig</source>
        <translation>Pin pull</translation>
    </message>
    <message>
        <source>LabBootThrottle</source>
        <translation>Start throttle</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEleStartHoldTime</source>
        <translation>Start hold time</translation>
    </message>
    <message>
        <source>LabEngineType</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabFilterParameter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>LabFlameHoldTime</source>
        <translation>Flame hold time</translation>
    </message>
    <message>
        <source>LabHotThrottle</source>
        <translation>Hot throttle</translation>
    </message>
    <message>
        <source>LabIdleThrottle</source>
        <translation>Idle throttle</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabPWM10ForStartSig</source>
        <translation>Start signal on PWM10</translation>
    </message>
    <message>
        <source>LabSource</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitDLA</source>
        <translation>DLA</translation>
    </message>
    <message>
        <source>LitEP</source>
        <translation>EP</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitFloated</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>LitGNCPWM</source>
        <translation>GNC PWM</translation>
    </message>
    <message>
        <source>LitIMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>LitMotorMonitor</source>
        <translation>Motor monitor</translation>
    </message>
    <message>
        <source>LitPullDown</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>LitPullUp</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>LitSimple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>LitStandard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgECUEngineControl</source>
        <translation>ECU engine control</translation>
    </message>
    <message>
        <source>MsgEngineStarter</source>
        <translation>Electric starter</translation>
    </message>
    <message>
        <source>MsgEngineType</source>
        <translation>Engine control type</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGNCNonWaitMode</source>
        <translation>the controller is not standing by</translation>
    </message>
    <message>
        <source>MsgGNCSetError</source>
        <translation>the controller could not store it</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgProtocolError</source>
        <translation>the request was malformed</translation>
    </message>
    <message>
        <source>MsgTachometer</source>
        <translation>Tachometer</translation>
    </message>
    <message>
        <source>MsgTachometerSource</source>
        <translation>Tachometer source</translation>
    </message>
    <message>
        <source>MsgUnknownError</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingElectricStarterFailed</source>
        <translation>Writing the electric starter failed</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingTachometerFailed</source>
        <translation>Writing the tachometer failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>RunLandingForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>ChkDisableBrake</source>
        <translation>No brake</translation>
    </message>
    <message>
        <source>GpbExternalLandCtrlPara</source>
        <translation>External landing</translation>
    </message>
    <message>
        <source>GpbGndVelCtrlPara</source>
        <translation>Ground speed control</translation>
    </message>
    <message>
        <source>GpbLandCtrlPara</source>
        <translation>Landing control</translation>
    </message>
    <message>
        <source>GpbLandIntervPara</source>
        <translation>Landing break-off</translation>
    </message>
    <message>
        <source>LabBrakeCtrl</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>LabBrakeDelayTime</source>
        <translation>Brake delay</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabDiffHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabDifferenceHeight</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabGvcKi</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>LabGvcKp</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>LabGvcMaxBrakeLimit</source>
        <translation>Max brake</translation>
    </message>
    <message>
        <source>LabGvcMaxThrLimit</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabLandingVelocity</source>
        <translation>Descent speed</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLcpSlowDownHeightTh</source>
        <translation>Slow-down height</translation>
    </message>
    <message>
        <source>LabLipLineErrLimit</source>
        <translation>Track error</translation>
    </message>
    <message>
        <source>LabLipTarHgtLimit</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabLipVelULimit</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabRLHThreshold</source>
        <translation>Wings-level height</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabRelALTSingalThrdeshold</source>
        <translation>Rel. altimeter signal</translation>
    </message>
    <message>
        <source>LabSlopeToDropHeightThreshold</source>
        <translation>Slope-to-drop height</translation>
    </message>
    <message>
        <source>LabTargetHeight</source>
        <translation>Target height</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>LabVerticalSpeed</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgExternalLanding</source>
        <translation>External landing</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgGndVelCtrl</source>
        <translation>Ground speed control</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgLanding</source>
        <translation>Landing control</translation>
    </message>
    <message>
        <source>MsgLandingIntervene</source>
        <translation>Landing break-off limits</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgRunLandForm</source>
        <translation>Runway landing</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>RunTakeOffForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>GpbLateralOffsetCtrlPara</source>
        <translation>Runway take-off</translation>
    </message>
    <message>
        <source>LabClimbHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabClimbPitch</source>
        <translation>Climb pitch</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCurrentTurnRate</source>
        <translation>Current turn rate</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabKPRudder</source>
        <translation>Rudder KP</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLateralKP</source>
        <translation>Lateral KP</translation>
    </message>
    <message>
        <source>LabLateralOffset</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralOffsetVel</source>
        <translation>Offset rate</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabPercentPerDegPerSec</source>
        <translation>%/(°/s)</translation>
    </message>
    <message>
        <source>LabPullCAS</source>
        <translation>Rotation speed</translation>
    </message>
    <message>
        <source>LabRUD</source>
        <translation>RUD</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabSteeringAngleLimit</source>
        <translation>Steering limit</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabTaxiPitch</source>
        <translation>Taxi pitch</translation>
    </message>
    <message>
        <source>LabWheelBase</source>
        <translation>Wheel base</translation>
    </message>
    <message>
        <source>LabYokeTLELimit</source>
        <translation>Stick track limit</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgRunTakeOff</source>
        <translation>Runway take-off</translation>
    </message>
    <message>
        <source>MsgRunTakeOffForm</source>
        <translation>Runway take-off</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgUploadingRunTakeOffParaFailed</source>
        <translation>Uploading the runway take-off parameters failed.</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>SimulationModeForm</name>
    <message>
        <source>BtnEnterSimulation</source>
        <translation>Enter Simulation</translation>
    </message>
    <message>
        <source>BtnExistSimulation</source>
        <translation>Leave Simulation</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Simulation Mode</translation>
    </message>
    <message>
        <source>GpbSimulationMode</source>
        <translation>Simulation Mode</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabSimulation</source>
        <translation>Simulation on the controller</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgSimulationLeaveFailed</source>
        <translation>The controller did not confirm leaving simulation; it may still simulate. Try again.</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>TRCtrlAllocParaForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnTabAdvPara</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>BtnTabBasicPara</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>CbxStall</source>
        <translation>Stall</translation>
    </message>
    <message>
        <source>GpbTRCAOpt</source>
        <translation>Control optimisation</translation>
    </message>
    <message>
        <source>GpbTRCtrlAlloc</source>
        <translation>Tilt-rotor control allocation</translation>
    </message>
    <message>
        <source>GpbTRTiltAction</source>
        <translation>Tilt action</translation>
    </message>
    <message>
        <source>GpbVTOLType</source>
        <translation>VTOL type</translation>
    </message>
    <message>
        <source>LabAirSpeed</source>
        <translation>Airspeed threshold</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabConvertFWTime</source>
        <translation>Conversion to fixed wing</translation>
    </message>
    <message>
        <source>LabConvertTR</source>
        <translation>End</translation>
    </message>
    <message>
        <source>LabDesc</source>
        <translation>Thresholds and arm lengths</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFWToMRTime</source>
        <translation>Fixed wing back to multirotor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabHorzDistance</source>
        <translation>Vertical arm length</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabMRConvertTime</source>
        <translation>Multirotor to conversion</translation>
    </message>
    <message>
        <source>LabMaxTiltAng</source>
        <translation>Max tilt</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabMotor1</source>
        <translation>Motor 1</translation>
    </message>
    <message>
        <source>LabMotor2</source>
        <translation>Motor 2</translation>
    </message>
    <message>
        <source>LabMotor3</source>
        <translation>Motor 3</translation>
    </message>
    <message>
        <source>LabMotor4</source>
        <translation>Motor 4</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabTilt0</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LabTiltAlloc</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>LabTiltCtrl</source>
        <translation>Tilt control threshold</translation>
    </message>
    <message>
        <source>LabTiltRange</source>
        <translation>Tilt range</translation>
    </message>
    <message>
        <source>LabType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LabVertDistance1</source>
        <translation>Front arm length</translation>
    </message>
    <message>
        <source>LabVertDistance2</source>
        <translation>Back arm length</translation>
    </message>
    <message>
        <source>LabYawCtrl</source>
        <translation>Yaw output</translation>
    </message>
    <message>
        <source>LabYawCtrlMode</source>
        <translation>Yaw control</translation>
    </message>
    <message>
        <source>Lit4RotorComBineFW</source>
        <translation>Quad rotor + fixed wing</translation>
    </message>
    <message>
        <source>LitHyridCtrl</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>LitRotorRotateCtrl</source>
        <translation>Rotor speed</translation>
    </message>
    <message>
        <source>LitThrustVectorCtrl</source>
        <translation>Thrust vectoring</translation>
    </message>
    <message>
        <source>LitTiltDisabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitTiltEnabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitTiltRotor</source>
        <translation>Tilt rotor</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControlAllocation</source>
        <translation>Tilt-rotor control allocation</translation>
    </message>
    <message>
        <source>MsgControlOptimization</source>
        <translation>Control optimisation</translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgTRCtrlAllocParaForm</source>
        <translation>Tilt-rotor allocation</translation>
    </message>
    <message>
        <source>MsgTiltAction</source>
        <translation>Tilt action times</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgVTOLType</source>
        <translation>VTOL type</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>TelemetryInfo</name>
    <message>
        <source>CL_LC_LAND</source>
        <translation>Link lost: land</translation>
    </message>
    <message>
        <source>CL_LC_RETURN</source>
        <translation>Link lost: return</translation>
    </message>
    <message>
        <source>CL_LG_LANDING</source>
        <translation>GPS lost: landing</translation>
    </message>
    <message>
        <source>CL_LP_LAND</source>
        <translation>Low battery: land</translation>
    </message>
    <message>
        <source>CL_LP_LANDING</source>
        <translation>Low battery: landing</translation>
    </message>
    <message>
        <source>CL_LP_RETRUNING</source>
        <translation>Low battery: returning</translation>
    </message>
    <message>
        <source>CL_LP_RETURN</source>
        <translation>Low battery: return</translation>
    </message>
    <message>
        <source>CL_NOFLY_LAND</source>
        <translation>No-fly zone: land</translation>
    </message>
    <message>
        <source>CL_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>CL_SENSOR_BAD</source>
        <translation>Sensor fault</translation>
    </message>
    <message>
        <source>EF_FM_DISC</source>
        <translation>Flight module disconnected</translation>
    </message>
    <message>
        <source>EF_FM_UNLOC</source>
        <translation>Flight module not located</translation>
    </message>
    <message>
        <source>EF_LOST_CTRL</source>
        <translation>Control link lost</translation>
    </message>
    <message>
        <source>FC_ATTI_REMOTE</source>
        <translation>Attitude (RC)</translation>
    </message>
    <message>
        <source>FC_FOLLOW</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>FC_FOLLOW_SURROUND</source>
        <translation>circling</translation>
    </message>
    <message>
        <source>FC_FOLLOW_TRACING</source>
        <translation>tracking</translation>
    </message>
    <message>
        <source>FC_GYRO_STABILITY</source>
        <translation>Gyro stabilised</translation>
    </message>
    <message>
        <source>FC_HOME</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>FC_HOME_AIMING</source>
        <translation>turning to home</translation>
    </message>
    <message>
        <source>FC_HOME_CLIMBING</source>
        <translation>climbing</translation>
    </message>
    <message>
        <source>FC_HOME_DECLINING</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>FC_HOME_HOVERING</source>
        <translation>hovering</translation>
    </message>
    <message>
        <source>FC_HOME_RETURNING</source>
        <translation>returning</translation>
    </message>
    <message>
        <source>FC_HOME_SHUTDOWN</source>
        <translation>motors off</translation>
    </message>
    <message>
        <source>FC_HOME_STARTING</source>
        <translation>starting</translation>
    </message>
    <message>
        <source>FC_LAND</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>FC_LAND_DECLINING</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>FC_LAND_SHUTDOWN</source>
        <translation>motors off</translation>
    </message>
    <message>
        <source>FC_LAND_STARTING</source>
        <translation>starting</translation>
    </message>
    <message>
        <source>FC_LINE</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>FC_POINT</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>FC_POINT_RETURNLOCK</source>
        <translation>heading locked</translation>
    </message>
    <message>
        <source>FC_POINT_SURROUND</source>
        <translation>circling</translation>
    </message>
    <message>
        <source>FC_POS_ATTI_REMOTE</source>
        <translation>Position and attitude (RC)</translation>
    </message>
    <message>
        <source>FC_POS_JUNIOR</source>
        <translation>basic</translation>
    </message>
    <message>
        <source>FC_POS_SENIOR</source>
        <translation>advanced</translation>
    </message>
    <message>
        <source>FC_POS_VEL_REMOTE</source>
        <translation>Position and velocity (RC)</translation>
    </message>
    <message>
        <source>FC_WAITING</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>MsgFCMUnknown</source>
        <translation>Unknown mode</translation>
    </message>
</context>
<context>
    <name>TelemetryWidget</name>
    <message>
        <source>LabGps2DLocate</source>
        <translation>2D fix</translation>
    </message>
    <message>
        <source>LabGps3DLocate</source>
        <translation>3D fix</translation>
    </message>
    <message>
        <source>LabGpsHiLocate</source>
        <translation>high precision</translation>
    </message>
    <message>
        <source>LabGpsLowLocate</source>
        <translation>low precision</translation>
    </message>
    <message>
        <source>LabGpsPseudoDPLocate</source>
        <translation>DGPS fix</translation>
    </message>
    <message>
        <source>LabGpsRtkHiLocate</source>
        <translation>RTK fix, high precision</translation>
    </message>
    <message>
        <source>LabGpsRtkLocate</source>
        <translation>RTK fix</translation>
    </message>
    <message>
        <source>LabGpsUnlocate</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>MsgFCMUnknown</source>
        <translation>Unknown mode</translation>
    </message>
    <message>
        <source>MsgFCPCruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>MsgFCPGround</source>
        <translation>On ground</translation>
    </message>
    <message>
        <source>MsgFCPLand</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgFCPTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCPUnknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeAirspeedRC</source>
        <translation>RC attitude and airspeed</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeAirspeedRCFW</source>
        <translation>RC attitude and airspeed (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudePositionRC</source>
        <translation>RC attitude with position hold</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudePositionRCMR</source>
        <translation>RC attitude with position hold (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeRC</source>
        <translation>RC attitude</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeRCMR</source>
        <translation>RC attitude (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeThrottleRCFW</source>
        <translation>RC attitude and throttle (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMAtttitudeThrottleRC</source>
        <translation>RC attitude and throttle</translation>
    </message>
    <message>
        <source>MsgFCSMCatapultTakeOff</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgFCSMGroundMantain</source>
        <translation>Ground maintenance</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLand</source>
        <translation>Landing at home</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLandMR</source>
        <translation>Landing at home (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFCSMHomingFW</source>
        <translation>Homing (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMHoverEight</source>
        <translation>Figure eight</translation>
    </message>
    <message>
        <source>MsgFCSMHoverLeft</source>
        <translation>Circle left</translation>
    </message>
    <message>
        <source>MsgFCSMHoverRight</source>
        <translation>Circle right</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLand</source>
        <translation>Level landing</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLandMR</source>
        <translation>Level landing (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMParachuteLand</source>
        <translation>Parachute landing</translation>
    </message>
    <message>
        <source>MsgFCSMReadyToTakeOffRC</source>
        <translation>Ready for RC take-off</translation>
    </message>
    <message>
        <source>MsgFCSMRuleLand</source>
        <translation>Planned landing</translation>
    </message>
    <message>
        <source>MsgFCSMSurfaceRC</source>
        <translation>RC control surfaces</translation>
    </message>
    <message>
        <source>MsgFCSMSurfaceRCFW</source>
        <translation>RC control surfaces (FW)</translation>
    </message>
    <message>
        <source>MsgFCSMTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTakeOffMR</source>
        <translation>Vertical take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingLand</source>
        <translation>Runway landing</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingTakeOff</source>
        <translation>Runway take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTopLand</source>
        <translation>Landing at the top point</translation>
    </message>
    <message>
        <source>MsgFCSMTopLandMR</source>
        <translation>Landing at the top point (MR)</translation>
    </message>
    <message>
        <source>MsgFCSMUnknown</source>
        <translation>Unknown sub-mode</translation>
    </message>
    <message>
        <source>MsgFCSMUrgentHomeFlameouted</source>
        <translation>Emergency return after flame-out</translation>
    </message>
    <message>
        <source>MsgFCSMVelocityPositionRC</source>
        <translation>RC velocity with position hold</translation>
    </message>
    <message>
        <source>MsgFCSMVelocityPositionRCMR</source>
        <translation>RC velocity with position hold (MR)</translation>
    </message>
    <message>
        <source>MsgFHFSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFHMSClimbing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFHMSHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFHMSHovering</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFHMSOrient</source>
        <translation>Turning to home</translation>
    </message>
    <message>
        <source>MsgFHMSStart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>MsgFLFSCruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>MsgFLFSDecline</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>MsgFLFSLanded</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>MsgFLFSRampDown</source>
        <translation>Glide slope</translation>
    </message>
    <message>
        <source>MsgFLFSRool2Plan</source>
        <translation>Flare</translation>
    </message>
    <message>
        <source>MsgFLFSThroughField</source>
        <translation>Crossing the field edge</translation>
    </message>
    <message>
        <source>MsgFLMSAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFLMSAimDir</source>
        <translation>Aligning heading</translation>
    </message>
    <message>
        <source>MsgFLMSArriveWaypoint</source>
        <translation>Waypoint reached</translation>
    </message>
    <message>
        <source>MsgFLMSClambing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFLMSDecline</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingControl</source>
        <translation>Heading control</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingWaypoint</source>
        <translation>Turning to the waypoint</translation>
    </message>
    <message>
        <source>MsgFLMSHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFLMSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFLMSLanded</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>MsgFLMSLeteralOffsetControl</source>
        <translation>Lateral offset control</translation>
    </message>
    <message>
        <source>MsgFLMSSlowDown</source>
        <translation>Slowing down</translation>
    </message>
    <message>
        <source>MsgFPMFFlyingtoWaypoint</source>
        <translation>Flying to the waypoint</translation>
    </message>
    <message>
        <source>MsgFPMFHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFPMMAdjustHeight</source>
        <translation>Adjusting height</translation>
    </message>
    <message>
        <source>MsgFPMMAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFPMMFlyingtoWaypoint</source>
        <translation>Flying to the waypoint</translation>
    </message>
    <message>
        <source>MsgFPMMHoming</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>MsgFPMMHoverWait</source>
        <translation>Hovering and waiting</translation>
    </message>
    <message>
        <source>MsgFPMMReadyHome</source>
        <translation>Ready to return home</translation>
    </message>
    <message>
        <source>MsgFPMMSlowHover</source>
        <translation>Slowing to hover</translation>
    </message>
    <message>
        <source>MsgFPSWaypoint</source>
        <translation>Waypoint</translation>
    </message>
    <message>
        <source>MsgFPSWaypointFW</source>
        <translation>Waypoint</translation>
    </message>
    <message>
        <source>MsgFTMSCLimbing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFTMSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFTMSStartTakeOff</source>
        <translation>Starting take-off</translation>
    </message>
    <message>
        <source>MsgFTQSCLimbMR</source>
        <translation>Climbing (MR)</translation>
    </message>
    <message>
        <source>MsgFTQSClimbFW</source>
        <translation>Climbing (FW)</translation>
    </message>
    <message>
        <source>MsgFTQSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFTQSModeChanged</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>MsgFTQSTakeOff</source>
        <translation>Taking off</translation>
    </message>
    <message>
        <source>MsgGNCHome</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>MsgGNCHover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>MsgGNCLand</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgGNCLeteralOffsetControl</source>
        <translation>Cross-track control</translation>
    </message>
    <message>
        <source>MsgGNCRoute</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>MsgGNCTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgGNCWait</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>MsgGNCYoke</source>
        <translation>RC</translation>
    </message>
</context>
<context>
    <name>TransferProtectForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbTransProtInfoPara</source>
        <translation>Transfer protection</translation>
    </message>
    <message>
        <source>LaTransferProtect</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabTimeOut</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgTransProtForm</source>
        <translation>Transfer protection</translation>
    </message>
    <message>
        <source>MsgTransferProtect</source>
        <translation>Transfer protection</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
</context>
<context>
    <name>WizardWelcomeForm</name>
    <message>
        <source>BtnQuit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>BtnStart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>MsgConfirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>MsgInstalledNoFinishedReportNotCreatedWhenQuit</source>
        <translation>The installation is not complete and no installation report is made. Quit the installation guide</translation>
    </message>
    <message>
        <source>MsgWaningDontConnectToPowerSystemNoSuggestConnectToServoBeforeAssignControl</source>
        <translation>Warning: keep the power system (motors and propellers) disconnected during the installation, and connect the servos only after the actuators have been assigned.</translation>
    </message>
    <message>
        <source>MsgWelcomeContent</source>
        <translation>The installation guide leads you step by step through the first installation of the flight controller on the airframe: firmware detection, installation parameters, actuator assignment (fixed wing and quad-plane), basic flight profile, basic flight limits and compass calibration.

A step turns green in the list when you leave it done. On the firmware step a parameter file of this station can fill all steps at once.</translation>
    </message>
    <message>
        <source>MsgWelcomeToInstallGuide</source>
        <translation>Welcome to the installation guide</translation>
    </message>
</context>
<context>
    <name>YokeModeParaForm</name>
    <message>
        <source>BtnDownload</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>BtnTabAdvPara</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>BtnTabBasicPara</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>BtnUpload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>GpbFWGroup</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>GpbFWRCCfgara</source>
        <translation>Fixed-wing RC</translation>
    </message>
    <message>
        <source>GpbMRGroup</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>GpbSBUSRCTaskCfg</source>
        <translation>SBUS RC task</translation>
    </message>
    <message>
        <source>GpbYokeFilterPara</source>
        <translation>RC filter</translation>
    </message>
    <message>
        <source>GpbYokeLocModePara</source>
        <translation>RC location mode</translation>
    </message>
    <message>
        <source>GpbYokeLostProtectPara</source>
        <translation>RC loss protection</translation>
    </message>
    <message>
        <source>GpbYokeModePara</source>
        <translation>RC mode limits</translation>
    </message>
    <message>
        <source>LabAirBorneBackUp</source>
        <translation>Airborne backup</translation>
    </message>
    <message>
        <source>LabAirSpeedMax</source>
        <translation>Max airspeed</translation>
    </message>
    <message>
        <source>LabAirSpeedMin</source>
        <translation>Min airspeed</translation>
    </message>
    <message>
        <source>LabAscentVMax</source>
        <translation>Max climb speed</translation>
    </message>
    <message>
        <source>LabBarSwt</source>
        <translation>Bar switch</translation>
    </message>
    <message>
        <source>LabBrokenTime</source>
        <translation>Loss time</translation>
    </message>
    <message>
        <source>LabCh1DeadZone</source>
        <translation>CH1 dead zone</translation>
    </message>
    <message>
        <source>LabCh2DeadZone</source>
        <translation>CH2 dead zone</translation>
    </message>
    <message>
        <source>LabCh3DeadZone</source>
        <translation>CH3 dead zone</translation>
    </message>
    <message>
        <source>LabCh4DeadZone</source>
        <translation>CH4 dead zone</translation>
    </message>
    <message>
        <source>LabCh5DeadZone</source>
        <translation>CH5 dead zone</translation>
    </message>
    <message>
        <source>LabControllerValue</source>
        <translation>Value on the flight controller</translation>
    </message>
    <message>
        <source>LabCruiseAirSpeed</source>
        <translation>Cruise airspeed</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabDescendVMax</source>
        <translation>Max sink speed</translation>
    </message>
    <message>
        <source>LabEditorLimits</source>
        <translation>Limits of this editor</translation>
    </message>
    <message>
        <source>LabEngineShutDown</source>
        <translation>Engine shutdown</translation>
    </message>
    <message>
        <source>LabEularLimit</source>
        <translation>Attitude limit</translation>
    </message>
    <message>
        <source>LabFileValue</source>
        <translation>Value taken from the file</translation>
    </message>
    <message>
        <source>LabLRSwitcher</source>
        <translation>Location switch</translation>
    </message>
    <message>
        <source>LabLastReadValue</source>
        <translation>Value read before the import (not sent)</translation>
    </message>
    <message>
        <source>LabLeftSwtFunc</source>
        <translation>Left switch</translation>
    </message>
    <message>
        <source>LabLevelVMax</source>
        <translation>Max level speed</translation>
    </message>
    <message>
        <source>LabMRAscentVMax</source>
        <translation>MR climb speed</translation>
    </message>
    <message>
        <source>LabMRDescendVMax</source>
        <translation>MR sink speed</translation>
    </message>
    <message>
        <source>LabMREularLimit</source>
        <translation>MR attitude limit</translation>
    </message>
    <message>
        <source>LabMRLevelVMax</source>
        <translation>MR level speed</translation>
    </message>
    <message>
        <source>LabMRYawVMax</source>
        <translation>MR yaw rate</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabPitchFilter</source>
        <translation>Pitch filter</translation>
    </message>
    <message>
        <source>LabPitchLimit</source>
        <translation>Pitch limit</translation>
    </message>
    <message>
        <source>LabQPTranVel</source>
        <translation>Transition speed</translation>
    </message>
    <message>
        <source>LabRUDFilter</source>
        <translation>Rudder filter</translation>
    </message>
    <message>
        <source>LabRollFilter</source>
        <translation>Roll filter</translation>
    </message>
    <message>
        <source>LabRollLimit</source>
        <translation>Roll limit</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabSurfaceRC</source>
        <translation>Surfaces by RC</translation>
    </message>
    <message>
        <source>LabYawFilter</source>
        <translation>Yaw filter</translation>
    </message>
    <message>
        <source>LabYawVMax</source>
        <translation>Max yaw rate</translation>
    </message>
    <message>
        <source>LitAttPosRC</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LitAttrPosRc</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>LitSpeedPosRc</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>LitVelPosRC</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgControllerRefusedStatus</source>
        <translation>The flight controller answered with status</translation>
    </message>
    <message>
        <source>MsgFWRCConfiguration</source>
        <translation>Fixed-wing RC configuration</translation>
    </message>
    <message>
        <source>MsgFileValueNotInList</source>
        <translation>The imported file holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgFileValueOutsideLimits</source>
        <translation>The imported file holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInputNotNumber</source>
        <translation>Not a number, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputOutOfRange</source>
        <translation>Out of range, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgInputTooManyDecimals</source>
        <translation>Too many decimal places, the value was not taken. Enter a number within</translation>
    </message>
    <message>
        <source>MsgKeptByControllerTip</source>
        <translation>The imported file held no value for this, so the flight controller keeps its own. The value shown is the one read before the import; it is not sent until it is downloaded again or changed.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Please download or import this parameter first.</translation>
    </message>
    <message>
        <source>MsgPageNotOnThisBoard</source>
        <translation>The connected board has none of the parameters of this page.</translation>
    </message>
    <message>
        <source>MsgRCFilter</source>
        <translation>RC filter</translation>
    </message>
    <message>
        <source>MsgRCLocation</source>
        <translation>RC location mode</translation>
    </message>
    <message>
        <source>MsgRCLostProtection</source>
        <translation>RC loss protection</translation>
    </message>
    <message>
        <source>MsgSBUSRCTaskConfig</source>
        <translation>SBUS RC task</translation>
    </message>
    <message>
        <source>MsgUploadHeldBeforeImport</source>
        <translation>not sent. The value shown was read before the last import, maybe from another flight controller, and the imported file held none for it. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadKeptByController</source>
        <translation>not sent. The imported file held no value for it, so the flight controller keeps its own. Download it, or change it, before uploading.</translation>
    </message>
    <message>
        <source>MsgUploadingParaFailed</source>
        <translation>Uploading the parameter failed</translation>
    </message>
    <message>
        <source>MsgValueNotInList</source>
        <translation>The flight controller holds a value this list does not offer. It is shown as it is and uploaded unchanged unless you choose another.</translation>
    </message>
    <message>
        <source>MsgValueOutsideLimits</source>
        <translation>The flight controller holds a value outside this editor's limits. It is shown as it is and uploaded unchanged unless you change it.</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC mode limits</translation>
    </message>
    <message>
        <source>MsgYokeModeForm</source>
        <translation>RC mode</translation>
    </message>
</context>
<context>
    <name>YokeTestForm</name>
    <message>
        <source>BtnClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>BtnOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>BtnSearchSerialPort</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>LabCH17</source>
        <translation>CH17</translation>
    </message>
    <message>
        <source>LabCH18</source>
        <translation>CH18</translation>
    </message>
    <message>
        <source>LabConnected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>LabLinkState</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>LabState</source>
        <translation>State</translation>
    </message>
    <message>
        <source>LabUnconnected</source>
        <translation>no link</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgFailedOpenSerialPort</source>
        <translation>The serial port could not be opened.</translation>
    </message>
    <message>
        <source>MsgMustChooseSerialport</source>
        <translation>Choose a serial port first.</translation>
    </message>
    <message>
        <source>MsgSBusRawData</source>
        <translation>SBUS raw data</translation>
    </message>
    <message>
        <source>MsgSBusYokeData</source>
        <translation>SBUS stick data</translation>
    </message>
    <message>
        <source>MsgYokeLinkNotSerial</source>
        <translation>The RC receiver needs a serial link in sysconfig.xml (yokeCtrl, type 1).</translation>
    </message>
    <message>
        <source>MsgYokeTestForm</source>
        <translation>RC receiver test</translation>
    </message>
</context>
</TS>
