#pragma once
// The tables of the learner store and the steps that bring a store of any
// older version up to the current one. The version is SQLite's user_version;
// a new store starts at 0 and runs every step.

class SqliteDatabase;

namespace LearnerSchema {

constexpr int CurrentVersion = 2;

// Runs the migrations from the store's version to CurrentVersion, each in
// its own transaction. The caller has refused stores newer than that.
void migrate(SqliteDatabase& db);

int version(SqliteDatabase& db);

} // namespace LearnerSchema
