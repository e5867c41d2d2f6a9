/*
 * Builds the restart notice as a registered template and keeps at most one in use through its
 * static calls. Show looks in the stage first and creates an instance under the stage root only
 * when none is found, then fills in the texts. Since the node is kept across scenes, a notice from
 * an earlier scene is found and refilled, and it stays until Hide destroys it.
 */
#include "services/windows/server_restart_canvas.hpp"

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "services/resource_cache.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

void BuildServerRestartCanvas(Node& root) {
  root.Stretch();
  root.Add<Canvas>(Layer::Notice);
  auto& notice = root.Add<ServerRestartCanvas>();
  kit::Add(root, kit::Row({
                              kit::Icon("update", 56).Tint(Palette::Warm),
                              kit::Column({
                                              kit::Heading().OneLine().Into(notice.StatusText),
                                              kit::Hint().Height(52).Into(notice.DescriptionText),
                                          })
                                  .Gap(0)
                                  .Grow(),
                          })
                     .Pad(Metrics::WideGap, Metrics::Gap)
                     .Background(Palette::Panel, Metrics::ControlRadius)
                     .Outlined(Palette::Warm)
                     .Shadowed()
                     .Width(680)
                     .At(Anchor::Top, {0, -Metrics::Gap}));
}

const RegisteredTemplate kTemplate("ServerRestartCanvas", BuildServerRestartCanvas);

}  // namespace

void ServerRestartCanvas::Show(const std::string& title, const std::string& description) {
  auto* notice = Stage::Find<ServerRestartCanvas>();
  if (!notice) notice = &ResourceCache::Create<ServerRestartCanvas>("ServerRestartCanvas", Stage::Root());
  notice->SetText(title, description);
}

void ServerRestartCanvas::Hide() {
  // Without a notice on the stage this does nothing, so Hide may be called at any time.
  if (const auto* notice = Stage::Find<ServerRestartCanvas>()) notice->GetNode().Destroy();
}

void ServerRestartCanvas::SetText(const std::string& title, const std::string& description) {
  // Capitals are applied here, so callers pass ordinary text: "Restart soon" is shown as "RESTART
  // SOON".
  StatusText->SetText(ToUpper(title));
  DescriptionText->SetText(ToUpper(description));
}

}  // namespace kib
