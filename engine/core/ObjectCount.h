#pragma once
// How many objects and components the scenes have made since the program started, for
// benchmarks that check a warm pool makes none.

namespace engine {

long ObjectsMade();

}  // namespace engine
