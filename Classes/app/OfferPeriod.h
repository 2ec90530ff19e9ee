#pragma once

// The timed bundle offer's period in the player's data: the seconds it has left, 0 when none was
// started, when the bundle was bought, or once its end has passed.
namespace offerperiod {

double secondsLeft();

}  // namespace offerperiod
