#pragma once
// Snapshots of the painted picture: the capture camera renders the picture's rectangle, which
// is fitted into a square of `TakePhotoSize` pixels (transparent borders) and written as
// "<saveName>.png" in the data folder. Every request is answered, with the file's path or
// with none; a request that arrives while one runs waits for it.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "screens/painting/PaintingTypes.h"

class Cap : public engine::Behaviour {
  public:
    static inline engine::Ref<Cap> ShareInstance;
    // The content client's texture cache: the finished square under the picture id.
    static inline std::function<void(const std::string& id, engine::TexturePtr texture)>
        AddTexture2DToList;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> target;
    bool Cap512 = false;
    bool grp = false;
    int TakePhotoSize = 512;
    engine::Rect RenderRect;
    CallBackAftetTakePhotoFunction function;
    CallBackFunction startFunction, endFunction;
    std::string PhotoId, _saveName;

    void Awake() override;
    void OnDestroy() override;
    // A capture cut short (the object switched off) answers its requests with none.
    void OnDisable() override;

    void TakePhoto(const std::string& id, const std::string& saveName,
                   CallBackAftetTakePhotoFunction callBackFunction, CallBackFunction startF,
                   CallBackFunction endF, float delay);
    bool Busy() const { return busy_; }

    // The target's rectangle in the camera's screen pixels; places the camera over it.
    engine::Rect GetWorldRect(engine::RectTransform& rt);

    static std::shared_ptr<engine::Texture2D> ReSetTextureSize(const engine::Texture2D& tex,
                                                               int width, int height);
    // `tex` copied into the centre of a new texture; none when `tex` is larger.
    static std::shared_ptr<engine::Texture2D> ExpandTextureSize(const engine::Texture2D& tex,
                                                                int width, int height);
    // The kept size of a w x h screenshot fitted into a side of `c`.
    static engine::Vector2 FitSize(int w, int h, int c);

  private:
    struct Request {
        std::string id, saveName;
        CallBackAftetTakePhotoFunction callBack;
        CallBackFunction start, end;
        float delay = 0;
    };
    void StartNext();
    engine::Routine Ie_Capture(float delay);
    std::shared_ptr<engine::Texture2D> Screenshot();
    void Finish(std::optional<std::string> path);

    std::deque<Request> queue_;
    bool busy_ = false;
    engine::RoutineHandle routine_;
};
