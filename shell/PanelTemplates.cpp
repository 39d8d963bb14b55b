#include "shell/PanelTemplates.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "screens/home/HomePanels.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/TipPanelTemplate.h"
#include "screens/widgets/WidgetTemplates.h"
#include "shell/LoadingAnimation.h"
#include "shell/ParticleEffects.h"
#include "shell/ScreenLayout.h"
#include "shell/UIManager.h"

using engine::GameObject;

namespace {

const std::string kPanels = "Prefabs/UI/Panel/";
const engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};

using shell_layout::Centered;
using shell_layout::kBrand;

engine::Text* Label(GameObject* parent, const std::string& s, int size, engine::Color c,
                    engine::Vector2 box, engine::Vector2 at) {
    GameObject* o = engine::CreateUIObject("Text", parent);
    Centered(o, box, at);
    return engine::AddLabel(o, s, size, c);
}

GameObject* ButtonOf(GameObject* parent, const std::string& label, engine::Vector2 at,
                     engine::Color c, std::function<void()> onClick) {
    GameObject* b = engine::CreateUIObject(label, parent);
    Centered(b, {520, 120}, at);
    b->AddComponent<engine::Image>()->SetColor(c);
    b->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    Label(b, label, 52, engine::Color::white(), {520, 120}, {});
    return b;
}

// A dimmed full-screen panel with a white card in the middle.
GameObject* Dialog(const std::string& name, GameObject* parent, engine::Vector2 card,
                   GameObject** cardOut) {
    GameObject* o = engine::CreateStretchedUIObject(name, parent);
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.55f});
    GameObject* c = engine::CreateUIObject("Card", o);
    Centered(c, card);
    c->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    *cardOut = c;
    return o;
}

// The finished picture's card shows its choices; the other views only cover the screen while
// the picture opens.
class GraphCardView : public engine::Behaviour {
  public:
    engine::Ref<GraphPanel> Card;
    engine::Ref<GameObject> Choices;
    engine::Ref<GameObject> Spinner;
    void LateUpdate() override {
        GraphPanel* card = Card.Get();
        if (!card) return;
        bool complete = card->Current == GraphPanel::View::Complete;
        if (auto* c = Choices.Get(); c && c->activeSelf() != complete) c->SetActive(complete);
        bool loading = card->Current == GraphPanel::View::Loading;
        if (auto* s = Spinner.Get()) {
            auto* spinner = s->GetComponent<LoadingAnimation>();
            if (loading && !spinner->flag_play)
                spinner->Play();
            else if (!loading && spinner->flag_play)
                spinner->Stop();
        }
    }
};

GameObject* BuildGraphCard(GameObject* parent) {
    GameObject* card = nullptr;
    GameObject* o = Dialog("OneGraphPanel", parent, {860, 1320}, &card);
    auto* panel = o->AddComponent<GraphPanel>();
    auto* view = o->AddComponent<GraphCardView>();
    view->Card = panel;
    engine::Ref<GraphPanel> ref(panel);
    // The finished picture replays in the card's upper square; its record button plays the
    // time-lapse again.
    GameObject* graph = engine::CreateUIObject("Graph", card);
    Centered(graph, panel->ReplaySize, {0, 230});
    Calderwyn::CWSVGFill* replay = Calderwyn::CWSVGFill::Build(graph);
    engine::Ref<Calderwyn::CWSVGFill> replayRef(replay);
    GameObject* record = replay->BtnRecord->gameObject();
    record->AddComponent<engine::Button>()->onClick.AddListener([replayRef] {
        if (replayRef) replayRef->OnClickFillColor();
    });
    Label(record, "Replay", 40, kBrand, {160, 160}, {});
    replay->gameObject()->SetActive(false);
    panel->Replay = replay;
    GameObject* choices = engine::CreateStretchedUIObject("CompleteRoot", card);
    Label(choices, "Finished!", 64, {0.2f, 0.2f, 0.25f, 1}, {700, 110}, {0, -250});
    ButtonOf(choices, "Paint again", {0, -390}, kBrand, [ref] {
        UIManager* ui = UIManager::ShareInstance.Get();
        if (!ref || !ui) return;
        if (auto entry = UIManager::FindEntry(ref->GraphID)) ui->PlayGraph2(entry, false);
    });
    ButtonOf(choices, "Close", {0, -530}, kGrey, [ref] {
        if (!ref) return;
        ref->Close();
        if (auto* ui = UIManager::ShareInstance.Get()) ui->ShowCoverPanel();
    });
    view->Choices = choices;
    view->Spinner = MakeSpinner(card, 160)->gameObject();
    panel->CompleteRootPos = card;
    // The confetti flies up from the card's top edge, over the card.
    GameObject* top = engine::CreateUIObject("TopPos", card);
    Centered(top, {0, 0}, {0, 660});
    panel->TopPos = top;
    panel->CompletePS = BuildCompleteConfetti(o);
    o->SetActive(false);
    return o;
}

GameObject* BuildLoadingGraph(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("Loadding_GraphPanel", parent);
    o->AddComponent<engine::Image>()->SetColor(engine::Color::black());
    auto* overlay = o->AddComponent<ULoadingGraph>();
    overlay->Wait = MakeSpinner(o, 180)->gameObject();
    overlay->text = Label(o, "", 52, engine::Color::white(), {900, 90}, {0, -170});
    overlay->text->gameObject()->AddComponent<Localize>()->SetTerm("loading_picture");
    return o;
}

}  // namespace

LoadingAnimation* MakeSpinner(GameObject* parent, float side) {
    GameObject* o = engine::CreateUIObject("Wait", parent);
    Centered(o, {side, side});
    GameObject* imageObject = engine::CreateStretchedUIObject("LoadingImage", o);
    auto* image = imageObject->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->SetPreserveAspect(true);
    auto* spinner = o->AddComponent<LoadingAnimation>();
    spinner->LoadingImage = image;
    o->SetActive(false);  // until it plays
    return spinner;
}

void RegisterPanelTemplates() {
    auto& templates = engine::Templates::Get();
    templates.Register(kPanels + "OneGraphPanel", BuildGraphCard);
    templates.Register(kPanels + "Loadding_GraphPanel", BuildLoadingGraph);
    RegisterWidgetTemplates();
    RegisterTipPanelTemplate();
}
