// The simulator files of the pages, one line each: GNCSIM_PAGE(f) where the
// page's file in this folder defines `void f(SimRegistry &)` (see
// simregistry.h). Kept in alphabetical order.
GNCSIM_PAGE(registerAdvancedSim)
GNCSIM_PAGE(registerAssignCameraSim)
GNCSIM_PAGE(registerAssignControlSim)
GNCSIM_PAGE(registerCaliMagSim)
GNCSIM_PAGE(registerComLinkCfgSim)
GNCSIM_PAGE(registerCtrlAllocSim)
GNCSIM_PAGE(registerDBusAssignSim)
GNCSIM_PAGE(registerFwControlSim)
GNCSIM_PAGE(registerInformationSim)
GNCSIM_PAGE(registerMrAssignControlSim)
GNCSIM_PAGE(registerMrControlSim)
GNCSIM_PAGE(registerProtectionSim)
GNCSIM_PAGE(registerTakeOffLandSim)
GNCSIM_PAGE(registerTaskServosSim)
GNCSIM_PAGE(registerTelemetrySim)
