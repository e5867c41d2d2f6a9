/*
 * Keeps the list of saved presets in step with the server. Start asks for the list, LoadPresets
 * unpacks the answer and CreatePresetRow makes a row for each entry and connects its buttons.
 * Loading, deleting and renaming go through a yes-or-no question in Ask, while a colour change is
 * sent at once. The row acted on last is remembered, because a new name is written into it later
 * by RenameConfirm.
 */
#include "lobby/presets_window.hpp"

#include <algorithm>
#include <set>

#include "base/guard.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_editor.hpp"
#include "lobby/preset_row.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

constexpr std::string_view kPresetKey = "Preset_";
constexpr int kMostPresets = 500;

}  // namespace

void PresetsWindow::Start() { Connection::Send("LoadAllPresets"); }

void PresetsWindow::Show() {
  Popup::Show();
  RefreshNoPresetsObject();
}

void PresetsWindow::LoadPresets(int /*count*/, std::string_view pack) {
  PropertyMap entries;
  Guard([&] { Extensions::FromBase64(entries, pack); });
  // A missing or unreadable number counts as 0.
  const auto number = [&entries](const std::string& key) { return TryParseInt(entries.GetOr(key)).value_or(0); };

  // Rows already listed stay, such as one saved before the list came; the list does not add them twice.
  std::set<std::string> listed;
  for (const Node* child : Scroll->Content->Children()) {
    // A destroyed row can still be among the children, so it must not keep its id from being
    // listed again.
    if (const auto* row = child->TryGet<PresetRow>(); row && !child->IsDoomed()) listed.insert(row->Id);
  }
  int found = 0;
  for (const auto& [key, value] : entries) {
    if (!key.starts_with(kPresetKey)) continue;
    // Rows already listed count towards the limit too, since the count comes before that check.
    if (++found > kMostPresets) break;
    Log::Debug("Found preset {}", key);
    // "Preset_7" gives the id "7", under which "PresetUsed_7" and the other details are found.
    // Those keys lack the underscore right after "Preset", so the prefix check passes over them.
    const std::string id = key.substr(kPresetKey.size());
    if (listed.contains(id)) continue;
    // A host may end its lines with a carriage return as well.
    std::string line = Split(Extensions::FromBase64(value), '\n').front();
    if (line.ends_with('\r')) line.pop_back();
    // The name is encoded twice: the value decodes to lines of text, and the first of these
    // decodes to the name.
    const std::string name = Extensions::FromBase64(line);
    CreatePresetRow(id, name, entries.GetOr("PresetCreated_" + id), number("PresetUsed_" + id),
                    number("PresetColor_" + id));
  }
  ScrollTop();
  RefreshNoPresetsObject();
}

void PresetsWindow::CreatePresetRow(const std::string& id, const std::string& name, const std::string& created,
                                    int used, int color) {
  const Ref row = PresetRowTemplate.Instantiate<PresetRow>(*Scroll->Content);
  row->Id = id;
  row->Name = name;
  Paint(*row, color);
  row->NameText->SetText(ToUpper(name));
  // Without a creation date the comma goes too, leaving "3x USED".
  row->DetailsText->SetText(fmt::format("{}{}{}x USED", created, created.empty() ? "" : ", ", used));

  row->LoadButton->OnClick.Add(*this, [this, row] { Ask(row, "PRESETS_WANNA_LOAD", &PresetsWindow::Load); });
  row->DeleteButton->OnClick.Add(*this, [this, row] { Ask(row, "PRESETS_WANNA_DELETE", &PresetsWindow::Delete); });
  row->RenameButton->OnClick.Add(*this, [this, row] { Ask(row, "PRESETS_WANNA_RENAME", &PresetsWindow::Rename); });
  row->ColorButton->OnClick.Add(*this, [this, row] { CycleColor(row); });
  RefreshNoPresetsObject();
}

void PresetsWindow::RenameConfirm(const std::string& name) {
  // The row may have been deleted since it was remembered, in which case nothing is written.
  if (lastRow) lastRow->Get<PresetRow>().NameText->SetText(ToUpper(name));
}

void PresetsWindow::ScrollTop() { Scroll->ScrollToTop(); }

void PresetsWindow::RefreshNoPresetsObject() {
  // Leaves out destroyed rows that are still attached, so that Delete can refresh straight after
  // destroying one.
  const auto count = std::ranges::count(Scroll->Content->Children(), false, &Node::IsDoomed);
  NoPresetsObject->SetActive(count == 0);
  CaptionText->SetText(Translator::Get(count == 1 ? "COUNTER_ONE_PRESET" : "COUNTER_PRESETS", count));
}

void PresetsWindow::Remember(const PresetRow& row) {
  lastRow = row.GetNode();
  lastRowId = row.Id;
}

void PresetsWindow::Ask(Ref<PresetRow> row, const char* questionKey, void (PresetsWindow::*onYes)(PresetRow&)) {
  Remember(*row);
  MessageBox::ShowSimpleQuestion(row->Name, Translator::Get(questionKey, row->NameText->Text()),
                                 Translator::Get("BTN_YES"), Translator::Get("BTN_NO"),
                                 WhileAlive([this, row, onYes](bool yes) {
                                   // The answer comes later, when the row may be gone, so the
                                   // reference is tested again before the chosen action runs on
                                   // it.
                                   if (yes && row) (this->*onYes)(*row);
                                 }));
}

void PresetsWindow::Load(PresetRow& row) {
  Connection::Send("LoadPreset", row.Id);
  Close();
}

void PresetsWindow::Delete(PresetRow& row) {
  Connection::Send("DeletePreset", row.Id);
  row.GetNode().Destroy();
  RefreshNoPresetsObject();
}

// Only opens the prompt. Ask has already remembered the row, which is how RenameConfirm finds it.
void PresetsWindow::Rename(PresetRow&) {
  VokGame::instance->PasswordRequestType = VokGame::kPresetRename;
  VokGame::instance->RequestPassword("RENAME.", "ENTER PRESET NAME", TextContent::Standard, kLongestName);
}

void PresetsWindow::CycleColor(Ref<PresetRow> row) {
  Remember(*row);
  Paint(*row, row->ColorNumber + 1);
  // Sent after Paint, which may have changed the number: with eight colours, 7 is followed by 8,
  // which Paint turns into 0.
  Connection::Send("PaintPreset", row->Id, row->ColorNumber);
}

void PresetsWindow::Paint(PresetRow& row, int color) const {
  // Keeps ColorNumber a valid index into ColorOptions, also for numbers that come from the server.
  row.ColorNumber = color >= 0 && color < std::ssize(ColorOptions) ? color : 0;
  row.ColorImage->SetColor(ColorOptions[row.ColorNumber]);
}

}  // namespace kib
