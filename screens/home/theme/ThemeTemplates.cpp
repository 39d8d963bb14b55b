/*
 * Builds three object trees in code: the theme card, the buy pop-up and the list page that shows
 * the cards. Card and pop-up are registered as named templates, while BuildThemePanel makes the
 * page directly under the home object. Each of the three builders creates its objects and then
 * assigns the fields of the behaviour it added, so a new object field in a behaviour has to be
 * wired here too. The page's list refers to its card by template name, which is why registration
 * comes first. Labels that depend on a theme start out empty.
 */
#include "screens/home/theme/ThemeTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/HomeLook.h"
#include "screens/home/theme/ThemeBuyPanel.h"
#include "screens/home/theme/ThemeCover.h"
#include "screens/home/theme/ThemeItem.h"
#include "screens/home/theme/ThemePanel.h"

using engine::GameObject;
using engine::RectOf;
using namespace home_look;

namespace ThemeTemplates {
namespace {

const engine::Color kDiamond{0.25f, 0.72f, 0.95f, 1};

// Makes a label with a fixed string, in contrast to the TermLabel calls, which take a localization
// term.
engine::Text* Plain(GameObject* parent, const std::string& name, const std::string& s, int size,
                    engine::Color color, engine::Vector2 anchor, engine::Vector2 box,
                    engine::Vector2 at = {}) {
    GameObject* o = engine::CreateUIObject(name, parent);
    Place(o, anchor, box, at);
    engine::Text* text = engine::AddLabel(o, s, size, color);
    // Labels take no taps, so a tap on the text goes to the button behind it.
    text->raycastTarget = false;
    return text;
}

// A price block: a diamond and the price, on a gold plate.
ThemeItemTypeObject TokenBlock(GameObject* parent, engine::Vector2 anchor, engine::Vector2 at) {
    // The plate is returned together with its value label, so the caller can reach both the block
    // to show and the text to fill. The label is empty until a price is written into it.
    GameObject* o = Box("TokenCost", parent, anchor, {260, 96}, at, kGold);
    Plain(o, "Icon", "◆", 52, kDiamond, {0, 0.5f}, {80, 96}, {20, 0});
    engine::Text* value =
        Plain(o, "Value", "", 48, engine::Color::white(), {1, 0.5f}, {160, 96}, {-20, 0});
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    return {ThemeCostType::Token, o, value};
}

// Completed and total pictures of an open theme.
ThemeItemTypeObject CountBlock(GameObject* parent, engine::Vector2 anchor, engine::Vector2 at) {
    GameObject* o = engine::CreateUIObject("CountCost", parent);
    Place(o, anchor, {260, 96}, at);
    engine::Text* value = Plain(o, "Value", "", 46, kGrey, {0.5f, 0.5f}, {260, 96});
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    // Tagged None where the price block is tagged Token; the tag is what tells the two entries of
    // a card's list apart.
    return {ThemeCostType::None, o, value};
}

// The card is 1000 by 560: the cover takes the top 400 and the title strip the remaining 160.
// Under ThemeRoot, the mask holds the cover and the spinner, and the title strip holds the title
// and the two blocks.
GameObject* BuildThemeItem(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("ThemeItem", parent);
    RectOf(o)->SetSizeDelta({kCardWidth, kCardHeight});
    auto* item = o->AddComponent<ThemeItem>();
    // The click handlers capture this Ref instead of the raw pointer and test it first, so a click
    // that finds no card does nothing.
    engine::Ref<ThemeItem> ref(item);
    GameObject* body = engine::CreateStretchedUIObject("ThemeRoot", o);
    body->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    body->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickTheme();
    });
    GameObject* mask = engine::CreateUIObject("GraphMask", body);
    auto* maskRt = Place(mask, {0.5f, 1}, {kCardWidth, kCoverHeight});
    // Clips the cover to the 1000 by 400 area, so a picture sized larger than that does not run
    // into the title strip.
    mask->AddComponent<engine::RectMask2D>();
    GameObject* cover = engine::CreateUIObject("ThemeImage", mask);
    Place(cover, {0.5f, 0.5f}, {kCardWidth, kCoverHeight});
    auto* image = cover->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // The cover has no picture yet, so this colour stands in its place.
    image->SetColor(theme_cover::kPlaceholder);
    GameObject* spinner = SpinnerObject(mask, 120);
    GameObject* mark = Box("NewTips", body, {0, 1}, {150, 64}, {24, -24}, kBadgeRed);
    TermLabel(mark, "New", 36, engine::Color::white());
    mark->SetActive(false);

    GameObject* titleRoot = engine::CreateUIObject("RtTitleRoot", body);
    // The strip's height is derived, 560 - 400 = 160; changing either constant in the header
    // resizes it along with the cover.
    auto* titleRt = Place(titleRoot, {0.5f, 0}, {kCardWidth, kCardHeight - kCoverHeight});
    engine::Text* title =
        Plain(titleRoot, "TextTitle", "", 52, kInk, {0, 0.5f}, {640, 120}, {40, 0});
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* term = AddTermText(title->gameObject());
    ThemeItemTypeObject token = TokenBlock(titleRoot, {1, 0.5f}, {-30, 0});
    // The price block gets a raycast target and a button of its own inside the card's button. A
    // tap on the price therefore calls OnClickBuyTheme, and a tap elsewhere on the card calls
    // OnClickTheme.
    token.TargetObject->GetComponent<engine::Image>()->raycastTarget = true;
    token.TargetObject->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickBuyTheme();
    });
    // Same anchor, offset and size as the price block, so the two lie on top of each other and are
    // meant to be shown one at a time.
    ThemeItemTypeObject count = CountBlock(titleRoot, {1, 0.5f}, {-30, 0});

    item->flag_FitCover = true;
    item->ThemeRoot = body;
    item->GraphMask = maskRt;
    item->ThemeImage = image;
    item->wait = spinner;
    // Looked up by name, so the child made by SpinnerObject has to keep the name "LoadingImage".
    item->waitImage = spinner->Find("LoadingImage");
    item->NewTips = mark;
    item->RtTitleRoot = titleRt;
    item->TextTitle = title;
    item->Title_Localize = term;
    item->ListThemeTypeRoot = {token, count};
    return o;
}

// A full-screen backdrop with the framed offer as its sibling, not its child. The pop-up closes
// from the backdrop or the corner button, and both go through OnClickClosed.
GameObject* BuildThemeBuyPanel(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("ThemeBuyPanel", parent);
    auto* panel = o->AddComponent<ThemeBuyPanel>();
    engine::Ref<ThemeBuyPanel> ref(panel);
    GameObject* bg = engine::CreateStretchedUIObject("BgImage", o);
    auto* bgImage = bg->AddComponent<engine::Image>();
    // The opacity comes from the panel's own constant, so the built state agrees with what the
    // panel's code uses.
    bgImage->SetColor({0, 0, 0, ThemeBuyPanel::kBgAlpha});
    bg->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    GameObject* frame = Box("Frame", o, {0.5f, 0.5f}, {920, 1080}, {}, engine::Color::white());
    // The frame catches taps that miss its buttons; without this they would fall through to the
    // backdrop and close the pop-up.
    frame->GetComponent<engine::Image>()->raycastTarget = true;
    GameObject* mask = engine::CreateUIObject("GraphMask", frame);
    auto* maskRt = Place(mask, {0.5f, 1}, {920, 430});
    mask->AddComponent<engine::RectMask2D>();
    GameObject* cover = engine::CreateUIObject("ThemeGraph", mask);
    Place(cover, {0.5f, 0.5f}, {920, 430});
    auto* image = cover->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->SetColor(theme_cover::kPlaceholder);
    GameObject* spinner = SpinnerObject(mask, 120);

    // The rows below the cover are placed by hand. The title's offset 470 plus its height 110
    // gives the hint's 580, and the hint's 90 ends at 670, 30 above the price block at 700. A
    // change in one height means moving the rows under it.
    engine::Text* title = Plain(frame, "TitleText", "", 60, kInk, {0.5f, 1}, {840, 110}, {0, -470});
    auto* term = AddTermText(title->gameObject());
    GameObject* hint = engine::CreateUIObject("Hint", frame);
    Place(hint, {0.5f, 1}, {840, 90}, {0, -580});
    TermLabel(hint, "theme_buy_hint", 40, kGrey);
    ThemeItemTypeObject token = TokenBlock(frame, {0.5f, 1}, {0, -700});

    GameObject* buy = Box("BtnBuy", frame, {0.5f, 0}, {560, 130}, {0, 60}, kBrand);
    buy->GetComponent<engine::Image>()->raycastTarget = true;
    auto* buyButton = buy->AddComponent<engine::Button>();
    buyButton->onClick.AddListener([ref] {
        if (ref) ref->OnClickBuy();
    });
    TermLabel(buy, "theme_buy", 52, engine::Color::white());
    GameObject* close = Box("BtnClosed", frame, {1, 1}, {110, 110}, {-10, -10}, kGrey);
    close->GetComponent<engine::Image>()->raycastTarget = true;
    close->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    Plain(close, "X", "✕", 56, engine::Color::white(), {0.5f, 0.5f}, {110, 110});

    panel->BgImage = bgImage;
    panel->Frame = RectOf(frame);
    panel->GraphMask = maskRt;
    panel->ThemeGraph = image;
    panel->wait = spinner;
    panel->waitImage = spinner->Find("LoadingImage");
    panel->TitleText = title;
    panel->Title_Localize = term;
    panel->BtnBuy = buyButton;
    // A single Token entry: the pop-up has a price block but no picture count.
    panel->ListThemeTypeRoot = {token};
    // Hidden once its fields are assigned; whoever opens the pop-up has to activate it.
    o->SetActive(false);
    return o;
}

}  // namespace

// Ties both names to their builders; nothing is built at this point.
void Register() {
    auto& templates = engine::Templates::Get();
    templates.Register(kThemeItem, BuildThemeItem);
    templates.Register(kThemeBuyPanel, BuildThemeBuyPanel);
}

GameObject* BuildThemePanel(GameObject* home) {
    // Register adds both templates together, so testing the card's name is enough to avoid
    // registering either one twice.
    if (!engine::Templates::Get().IsRegistered(kThemeItem)) Register();
    GameObject* root = engine::CreateStretchedUIObject("ThemePanel", home);
    // Made inactive before anything is added. ThemePanel's OnEnable runs Reflash, which needs the
    // list, switch and labels that are assigned at the very end.
    root->SetActive(false);
    root->AddComponent<engine::Image>()->SetColor(kPaper);

    GameObject* listObject = engine::CreateUIObject("ThemeScroll", root);
    auto* listRt = RectOf(listObject);
    listRt->SetAnchors({0.5f, 1}, {0.5f, 1});
    listRt->SetPivot({0.5f, 1});
    listRt->SetSizeDelta({1080, 1600});
    GameObject* view = engine::CreateStretchedUIObject("Viewport", listObject);
    // A fully transparent image gives the viewport a surface to touch, so a drag that starts
    // between two cards can still scroll the list.
    view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("Content", view);
    auto* contentRt = RectOf(content);
    // Anchored and pivoted at the top left, so the content extends downwards as its height grows
    // from 0.
    contentRt->SetAnchors({0, 1}, {0, 1});
    contentRt->SetPivot({0, 1});
    contentRt->SetSizeDelta({1080, 0});
    auto* scrollRect = listObject->AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    scrollRect->movementType = engine::ScrollRect::MovementType::Elastic;
    scrollRect->scrollSensitivity = 60;
    scrollRect->viewport = RectOf(view);
    scrollRect->content = contentRt;
    auto* list = listObject->AddComponent<ThemeScroll>();
    // A template name, not an object: the cards are made from the registered builder.
    list->ItemObject = kThemeItem;
    // The Pad values are set equal to the plain ones here and below, which gives one column of
    // equally sized cards in either case.
    list->ColCount = list->ColPadCount = 1;
    list->ItemWidth = list->ItemPadWidth = kCardWidth;
    list->ItemHeight = list->ItemPadHeight = kCardHeight;
    // A card and its gap take 560 + 40 = 600, so the 1600 high list shows two whole cards and part
    // of a third.
    list->SpacingY = 40;
    list->TopPadding = 40;
    list->BottomPadding = 40;
    list->AutoSpaceX = true;
    list->OnceShowCount = 3;

    GameObject* top = Box("TopFrame", root, {0.5f, 1}, {1080, 150}, {}, kBrand);
    engine::Text *lock = nullptr, *unlock = nullptr;
    // CaptionSwitch returns the switch and hands back its two captions through the pointers; the
    // page keeps all three.
    USwitchButton* sw = CaptionSwitch(top, "theme_locked", "theme_unlocked", &lock, &unlock);

    GameObject* empty = engine::CreateUIObject("EmptyTips", root);
    Place(empty, {0.5f, 0.5f}, {900, 200});
    engine::Text* emptyText = TermLabel(empty, "theme_empty_locked", 44, kGrey);
    // Hidden at first, since the page does not yet know whether the list is empty.
    empty->SetActive(false);

    // Added after its children exist, so the references below can be assigned in one go.
    auto* panel = root->AddComponent<ThemePanel>();
    panel->TopFrame = RectOf(top);
    panel->Scroll = list;
    panel->TextLock = lock;
    panel->TextUnLock = unlock;
    panel->SwitchButton = sw;
    panel->EmptyTips = emptyText->gameObject()->GetComponent<Localize>();
    return root;
}

}  // namespace ThemeTemplates
