/*
 * Writes log lines behind the switch and fills the failure entries of status tables.
 */
#include "services/CWSign.h"

#include "engine/log/Log.h"

void CWSign::Log(const std::string& s) const {
    if (flag_Log) engine::Log::Info(s);
}

void CWSign::AddStatusFailed(StatusTable& table, const std::string& messge) {
    table["result"] = "false";
    table["error"] = messge;
}
