/*
 * Prepares a pool of hidden picture views and replays the finished picture's fill. FillGraph
 * stores the record and has the image read its data; when that is done, a routine starts the
 * replay one frame later.
 */
#include "screens/widgets/CompletePanel.h"

#include "engine/ui/Templates.h"

void CompletePanel::Start() {
    engine::RectTransform* root = GraphRoot.Get();
    if (!root) return;
    const float width = root->rect().width;
    // The root is made square from its width; the pooled copies are stretched over it by their
    // anchors.
    root->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, width);
    for (int i = 0; i < kPoolSize && !ImageTemplate.empty(); ++i) {
        engine::GameObject* copy =
            engine::Templates::Get().Instantiate(ImageTemplate, root->gameObject());
        if (!copy) break;
        copy->SetActive(false);
        auto* rt = engine::RectOf(copy);
        rt->SetLocalScale({1, 1, 1});
        rt->SetLocalPosition({0, 0, 0});
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        ListImage.emplace_back(copy->GetComponent<Calderwyn::CWSVGImageInPanel>());
    }
}

void CompletePanel::FillGraph(GraphDataPtr data) {
    graphData = std::move(data);
    Calderwyn::CWSVGImageInPanel* image = iHSVGImage.Get();
    if (!image) return;
    engine::Ref<CompletePanel> self(this);
    image->ReadData([self] {
        if (self) self->FillImage();
    });
}

void CompletePanel::FillImage() {
    StartRoutine(Ie_Fill());
}

engine::Routine CompletePanel::Ie_Fill() {
    co_await engine::NextFrame();
    // The image and the record are looked up after the wait, so one that has gone by then ends the
    // routine quietly.
    Calderwyn::CWSVGImageInPanel* image = iHSVGImage.Get();
    if (!image || !graphData) co_return;
    // A copy: the replay fills an empty list with every region, and this list is the player's
    // progress.
    std::vector<int> order = graphData->ListBlock;
    image->FillAllColor(order);
}
