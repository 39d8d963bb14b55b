/*
 * Builds value tables and reads them back by key and type, each mismatch ending in the caller's
 * fallback.
 */
#include "framework/Notification.h"

namespace Torvesk {

NotificationData MakeNotificationData(
    std::initializer_list<std::pair<const std::string, NotificationValue>> values) {
    return std::make_shared<NotificationTable>(values);
}

int Notification::GetInt(const std::string& key, int fallback) const {
    if (!data) return fallback;
    auto it = data->find(key);
    if (it == data->end()) return fallback;
    // get_if yields null for the other alternative: a key that holds the string "5" gives the
    // fallback, not 5.
    if (auto* value = std::get_if<int>(&it->second)) return *value;
    return fallback;
}

std::string Notification::GetString(const std::string& key, const std::string& fallback) const {
    if (!data) return fallback;
    auto it = data->find(key);
    if (it == data->end()) return fallback;
    if (auto* value = std::get_if<std::string>(&it->second)) return *value;
    return fallback;
}

}  // namespace Torvesk
