// The desktop's share dialog.
#include "platform/share/LocalShareDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/PlaceholderWidgets.h"

namespace platform {

namespace w = placeholder_widgets;

namespace {
constexpr int kSortingOrder = 900;  // over the game's canvases, under the advert placeholders
const engine::Color kInk(0.03f, 0.13f, 0.2f, 1);
}  // namespace

LocalShareDialog::LocalShareDialog(engine::Runtime& runtime, Clipboard clipboard)
    : runtime_(runtime), clipboard_(std::move(clipboard)) {}

LocalShareDialog::~LocalShareDialog() = default;

// The panel is built on the first share that has a clipboard and is found by name afterwards. The
// object names given here are also what Showing and ShownText search for, so they must change
// together.
void LocalShareDialog::ShareText(const std::string& text) {
  if (!clipboard_) {
    runtime_.log().Log("Share dialog: " + text);
    return;
  }
  // A refusal does not stop the dialog: the panel still opens, with a note that asks the player to
  // copy the text by hand.
  const bool copied = clipboard_(text);
  runtime_.log().Log(copied ? "Share dialog: copied to the clipboard" : "Share dialog: the clipboard refused the text");
  engine::GameObject* panel = runtime_.Find("ShareDialog");
  if (!panel) {
    engine::GameObject* root = runtime_.CreateGameObject("ShareDialogCanvas");
    // Keeps the canvas through scene changes, so that a panel built in one scene can serve the
    // next.
    runtime_.DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // The dimming image covers the whole canvas and is the parent of the card, so switching this
    // one object hides or shows the entire dialog.
    panel = &w::AddImage(*root, "ShareDialog", Placement::Stretched(), "", engine::Color(0.02f, 0.06f, 0.1f, 0.7f))
                 ->gameObject();
    engine::GameObject& card = w::AddImage(*panel, "ShareCard", Placement::Centered({820, 300}), "popup_panel")->gameObject();
    w::AddLabel(card, "ShareTitle", Placement::Centered({760, 60}, {0, 100}), "Share with a friend", 36, kInk, true);
    w::AddLabel(card, "ShareNote", Placement::Centered({760, 40}, {0, 50}), "", 24, kInk);
    w::AddLabel(card, "ShareText", Placement::Centered({780, 90}, {0, -10}), "", 16, kInk);
    engine::Button* close = w::AddButton(card, "ShareClose", Placement::Centered({200, 64}, {0, -100}), "button", "OK");
    engine::GameObject* shown = panel;
    // The pointer is captured by value because the handler runs long after this call's locals are
    // gone.
    close->onClick.Add([shown] { shown->SetActive(false); });
  }
  // The note and the text are filled in on each share, not where the labels are made; otherwise a
  // reused panel would show the previous message.
  if (engine::GameObject* note = runtime_.Find("ShareNote"))
    note->GetComponent<engine::Text>()->text =
        copied ? "The link is on your clipboard: paste it to your friend." : "Copy the link to your friend:";
  if (engine::GameObject* shown = runtime_.Find("ShareText")) shown->GetComponent<engine::Text>()->text = text;
  panel->SetActive(true);
}

bool LocalShareDialog::Showing() const {
  engine::GameObject* panel = runtime_.Find("ShareDialog");
  return panel && panel->activeInHierarchy();
}

// Gives the label's text whether or not the panel is visible, and an empty string when no label is
// found, as before the first panel is built.
std::string LocalShareDialog::ShownText() const {
  engine::GameObject* shown = runtime_.Find("ShareText");
  auto* text = shown ? shown->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

}  // namespace platform
