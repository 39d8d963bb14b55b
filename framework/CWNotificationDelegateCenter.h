#pragma once
// The process-wide event bus: listeners register under an event name (see MsgEvent) and are
// called synchronously, in registration order, by every dispatch of that name. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "framework/CWOnNotificationDelegate.h"
#include "framework/Notification.h"

namespace Torvesk {

class CWNotificationDelegateCenter {
  public:
    using ListenerList = std::vector<CWOnNotificationDelegate>;
    using ListenerTable = std::map<std::string, ListenerList, std::less<>>;

    // Event name -> listeners. A name's list stays, even when empty, until everything is cleared.
    static ListenerTable& eventListerners();

    static void addEventListener(const std::string& name, CWOnNotificationDelegate listener);
    static void removeEventListener(const std::string& name,
                                    const CWOnNotificationDelegate& listener);
    static void removeEventListener(const std::string& name);
    static void removeAllEventListener();
    static void dispatchEvent(const std::string& name, const Notification& notification);
    static void dispatchEvent(const std::string& name, NotificationData data = nullptr);
    static bool hasEventListener(const std::string& name);

    CWNotificationDelegateCenter() = delete;
};

}  // namespace Torvesk
