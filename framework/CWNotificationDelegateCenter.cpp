#include "framework/CWNotificationDelegateCenter.h"

#include <algorithm>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace Torvesk {

CWNotificationDelegateCenter::ListenerTable& CWNotificationDelegateCenter::eventListerners() {
    // Made on first use, so registrations from any start-up order find it.
    static ListenerTable table;
    return table;
}

void CWNotificationDelegateCenter::addEventListener(const std::string& name,
                                                    CWOnNotificationDelegate listener) {
    auto& list = eventListerners()[name];
    // Listeners of destroyed objects go first: an object made later at the same address is
    // another listener, not a duplicate of the dead one.
    std::erase_if(list, [](const CWOnNotificationDelegate& l) { return !l.OwnerAlive(); });
    if (std::find(list.begin(), list.end(), listener) != list.end()) return;
    list.push_back(std::move(listener));
}

void CWNotificationDelegateCenter::removeEventListener(const std::string& name,
                                                       const CWOnNotificationDelegate& listener) {
    auto& table = eventListerners();
    auto it = table.find(name);
    if (it == table.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}

void CWNotificationDelegateCenter::removeEventListener(const std::string& name) {
    auto& table = eventListerners();
    auto it = table.find(name);
    if (it != table.end()) it->second.clear();
}

void CWNotificationDelegateCenter::removeAllEventListener() {
    eventListerners().clear();
}

void CWNotificationDelegateCenter::dispatchEvent(const std::string& name,
                                                 const Notification& notification) {
    auto& table = eventListerners();
    auto it = table.find(name);
    if (it == table.end()) {
        engine::Log::Info("Notify list not found in dispatchEvent: " + name);
        return;
    }
    // Listeners may add or remove listeners (or clear the bus) while we call them: work on the
    // list as it was when the dispatch began.
    const ListenerList snapshot = it->second;
    for (const auto& listener : snapshot) {
        engine::Guarded("event " + name, [&] { listener(notification); });
    }
}

void CWNotificationDelegateCenter::dispatchEvent(const std::string& name, NotificationData data) {
    dispatchEvent(name, Notification(nullptr, name, std::move(data)));
}

bool CWNotificationDelegateCenter::hasEventListener(const std::string& name) {
    return eventListerners().count(name) > 0;
}

}  // namespace Torvesk
