#pragma once

// Ends the event loop on SIGTERM, SIGINT and SIGHUP. The embedded database
// engine installs handlers of its own for these that do not end the program,
// so the program puts its own in place once the engine is loaded. The signal
// interrupts the event loop's wait and leaves errno at EINTR on the main
// thread; the database helpers clear it before they call the engine
// (ClearStaleErrno), so that the detach at the end cannot spin.
void QuitOnTerminationSignals();
