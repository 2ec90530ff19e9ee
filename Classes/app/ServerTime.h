#pragma once

// The trusted server time in epoch seconds, or -1 while the time service has none; the local clock
// while the developer switch "ServerTimeUseLoacalTime" is on. Engine thread only.
namespace servertime {

double now();

}  // namespace servertime
