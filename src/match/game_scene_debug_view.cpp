/*
 * Builds a hidden panel for debugging, with buttons that act on the connection or the scene and
 * two labels that read the scene anew at each step.
 */
#include "match/game_scene.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

/// Keeps its node's label up to date.
class LiveText final : public Component {
 public:
  explicit LiveText(std::function<std::string()> read) : read_(std::move(read)) {}

 private:
  // Runs the reader at each step, so it should stay cheap, and the node must carry a Label.
  void Step() override { GetNode().Get<Label>().SetText(read_()); }

  std::function<std::string()> read_;
};

}  // namespace

void GameScene::AddDebugOverlay(Node& canvas) {
  // The labels call their readers long after this method has returned, so the closures copy this
  // reference instead of pointing at a local.
  const Ref<GameScene> scene = this;
  kit::Add(canvas,
           kit::Panel({
                          kit::Text().Tint(Palette::Alert).Attach<LiveText>([scene] { return scene->watchlog; }),
                          kit::SmallButton("DISCONNECT").OnClick(Connection::DestroySocket),
                          kit::SmallButton("MAKE ME WIN").OnClick([] { Connection::Send("MakeMeWin"); }),
                          kit::SmallButton("WATCH").OnClick(Bind(*this, &GameScene::StartWatching)),
                          kit::SmallButton("/WATCH").OnClick(Bind(*this, &GameScene::StopWatching)),
                          kit::Hint().Attach<LiveText>(
                              [scene] { return "Notes: " + std::to_string(scene->cardNotes.size()); }),
                      })
               .Named("DebugOverlay")
               .Width(400)
               .At(Anchor::TopLeft)
               .Hidden());
}

}  // namespace kib
