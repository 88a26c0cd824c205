#pragma once

namespace ms::testsupport {

// Puts back every piece of process-wide game state a previous test may have
// left: the three quiz records, the countdown-bar record, the persistent audio
// object, the banner and the last quiz scene Menu left from. A test that
// builds the real scenes calls it before its harness.
void resetGameState();

}  // namespace ms::testsupport
