#include "engine/render/frame_builder.hpp"
#include "engine/scene/template.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using Templates = ClientTest;

// No frame runs while a copy is active, since most of them expect their maker to fill them first.
TEST_F(Templates, EveryRegisteredOneCanBeBuiltDrawnAndDestroyed) {
  SignIn(*this);
  FrameBuilder builder;
  ASSERT_THAT(Template::RegisteredPaths(), testing::Contains("MessageBox"));
  for (const std::string& path : Template::RegisteredPaths()) {
    SCOPED_TRACE(path);
    Guard([&] {
      Node& copy = Template::Find(path)->Instantiate(MainCanvas());
      Stage::Root().UpdateLayout();
      builder.Build(client.stage, Stage::ScreenSize());
      EXPECT_FALSE(Shows("???"));
      copy.SetActive(false);
      copy.Destroy();
    });
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace kib
