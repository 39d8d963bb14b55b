#pragma once
// Where the data layer keeps things on the device: the stored settings of the running game,
// JSON text that can always be written, and the one way unreadable data is kept.
//
// Unreadable data is never dropped or overwritten unseen. Whatever its source, it is set aside
// in the data folder under its own name with ".corrupt" appended (".corrupt1", ".corrupt2", ...
// when that name is taken), a log line says where it went, and the game goes on with the
// default: a file is renamed ("MainGraphData.json.bin" -> "MainGraphData.json.bin.corrupt"),
// a stored-settings value is written out as a file named after its key ("gd" -> "gd.corrupt").
// When it cannot be set aside, an error line says so: a file then stays where it is, a value
// is replaced at the next save of its key. An older copy that is only ever read (a table's
// former settings key) is left where it is.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "engine/storage/Settings.h"

namespace LocalStore {

engine::Settings& Prefs();

// The text stored under `key` ("" when absent). A value stored as a number where a record's
// text belongs is unreadable: it is set aside, and "" returned.
std::string ReadText(const std::string& key);

// The new path, or empty when the data could not be set aside. Never throws.
std::filesystem::path KeepUnreadable(const std::filesystem::path& file);
std::filesystem::path KeepUnreadable(const std::string& key, const std::string& text);
// A value that read only in part: each note (a field that kept its default, a record left out)
// is logged with the key, and the whole text is kept as above, since its next save replaces it.
std::filesystem::path KeepDamaged(const std::string& key, const std::string& text,
                                  const std::vector<std::string>& notes);
// How often this process found data unreadable or damaged: a start that adds none loaded
// cleanly.
int DamageCount();

// The JSON's text. Text that is not UTF-8 (which only code, never a parsed source, can put into
// a record) is written with U+FFFD in place of the bad bytes rather than failing the save.
std::string Dump(const engine::Json& json, int indent = -1);

}  // namespace LocalStore
