#pragma once
#include <QString>

// Points the embedded database engine's lock folder at a folder of the
// current user's own before the first connection: the engine's default
// (/tmp/firebird) is shared by all users, and a folder made there by another
// user blocks everyone else. Safe to call more than once.
void PrepareEmbeddedEngine();

// The same with a folder the caller made for this process alone (the test
// programs, so that no other process on the machine shares their engine
// locks). Only before the first connection; later calls change nothing.
void PrepareEmbeddedEngineIn(const QString &folder);

// The lock folder chosen by PrepareEmbeddedEngine (empty before the call).
QString EmbeddedEngineLockFolder();

// Call right before every call into the embedded engine. When this engine
// release opens one of its shared files (the lock table, the monitoring
// area: at an attach and at the detach of the last attachment) it repeats
// the file-status call for as long as errno reads EINTR, without looking at
// whether the call failed. A signal the program handles leaves errno at
// EINTR on the main thread (the event loop's wait was interrupted), so the
// next attach or the detach at the end would spin for ever, and the spinning
// process would keep the database file locked. errno carries nothing between
// our calls, so clearing it is always safe.
void ClearStaleErrno();
