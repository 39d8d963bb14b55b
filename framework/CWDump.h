#pragma once
// Start-up breadcrumbs written to a dump file, to find where a start stopped. Off by default.
#include <functional>
#include <string>

class CWDump {
  public:
    static inline bool Flag_Enable = false;
    static inline bool Flag_Log = true;
    static inline bool Flag_WriteFile = false;
    static inline bool Flag_UpdateDumpFile = false;
    static inline bool Flag_ConfirmPassStartScreen = false;
    static inline std::string FileContext;
    static inline std::string FileName;
    static inline std::string FilePath;
    static inline bool flag_init = false;
    static inline bool flag_Pass_DeleteFile = true;

    // Sends one dump record (id, content) to the cloud's dump table; set by the cloud layer.
    // Returns false when the record could not be sent, so its file is kept.
    static inline std::function<bool(const std::string& id, const std::string& content)> Uploader;

    static void InitDump();
    static void AddDumpContext(const std::string& text);
    static void PassDump();
    static void UpdateDumpFile();
    static void Log(const std::string& text);
};
