#pragma once

// Ends the event loop on SIGTERM, SIGINT and SIGHUP. The embedded database
// engine installs handlers of its own for these that do not end the program,
// so the program puts its own in place once the engine is loaded.
void QuitOnTerminationSignals();
