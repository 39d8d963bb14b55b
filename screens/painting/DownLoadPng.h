#pragma once
// Saving picture images into the player's photo gallery (the album "Velantrine"), confirmed
// by a short toast. Two roads: the painting screen's download copies the finished picture's
// snapshot "<GraphID>c.png"; the picture card's high-resolution download hands PNG bytes over.
// A success is reported only after the file was really written; every answer reaches the
// caller on the main thread.
#include <ctime>
#include <functional>
#include <string>

#include "framework/CallBackFunction.h"

class DownLoadPng {
  public:
    static inline const std::string Album = "Velantrine";

    // Snapshot road. `TakePhotoEnd` runs after the image was saved; `FailedCallBack` when the
    // snapshot is missing or could not be saved. `TakePhotoStart` is not called.
    static void DownLoadPngToGalley(const std::string& id, CallBackFunction TakePhotoStart,
                                    CallBackFunction TakePhotoEnd, CallBackFunction FailedCallBack);
    // Bytes road: saved as `filename` in the album; `SuccedCallBack` runs on the main thread
    // once the save has ended, with whether it was written.
    static void DownLoadPngToGallyFromBytes(std::string bytes, const std::string& filename,
                                            std::function<void(bool saved)> SuccedCallBack);

    // The snapshot's title: id + "image" + day, hour, minute, second (no leading zeros) +
    // ".png"; two saves in one second share it and the gallery numbers the second.
    static std::string SnapshotTitle(const std::string& id, const std::tm& local);
    static void toastText(const std::string& text);
};
