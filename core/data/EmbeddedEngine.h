#pragma once
#include <QString>

// Points the embedded database engine's lock folder at a folder of the
// current user's own before the first connection: the engine's default
// (/tmp/firebird) is shared by all users, and a folder made there by another
// user blocks everyone else. Safe to call more than once.
void PrepareEmbeddedEngine();

// The lock folder chosen by PrepareEmbeddedEngine (empty before the call).
QString EmbeddedEngineLockFolder();
