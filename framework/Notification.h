#pragma once
// What travels on the event bus: the sender, the event name and an optional table of values.
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Torvesk {

// A boxed payload value. Enum values travel as their int value.
using NotificationValue = std::variant<int, std::string>;
using NotificationTable = std::unordered_map<std::string, NotificationValue>;
// Shared so that every listener sees the very table the sender built; null means "no table".
using NotificationData = std::shared_ptr<NotificationTable>;

NotificationData MakeNotificationData(
    std::initializer_list<std::pair<const std::string, NotificationValue>> values);

class Notification {
  public:
    engine::Ref<engine::Component> sender;
    std::string name;
    NotificationData data;

    Notification(engine::Component* sender, std::string name)
        : sender(sender), name(std::move(name)) {}
    Notification(engine::Component* sender, std::string name, NotificationData data)
        : sender(sender), name(std::move(name)), data(std::move(data)) {}

    // Readers for listeners: the fallback when there is no table, no such key or a value of
    // another type, so a listener never throws on a sender's mistake.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    template <class E>
    E GetEnum(const std::string& key, E fallback) const {
        return static_cast<E>(GetInt(key, static_cast<int>(fallback)));
    }
    bool Has(const std::string& key) const { return data && data->count(key) > 0; }
};

}  // namespace Torvesk
