#pragma once
// A callback with no value; the same alias the services layer declares.
#include <functional>

using CallBackFunction = std::function<void()>;
