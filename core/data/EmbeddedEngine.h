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
