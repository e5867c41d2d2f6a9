#include "match/seasonal/bunbun_peeker.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

/// Between the ears, so that only the head clears the edge that it peeks over.
constexpr Vec2 kPivot{0.5f, 0.72f};

void BuildBunny(Node& root) {
  root.Add<BunbunPeeker>();
  const Sprite body = Sprite::Asset("art/seasonal/bunny_body.svg");
  kit::Apply(root, kit::Image(body)
                       .Size(body.Size().x, body.Size().y)
                       .Pivot(kPivot)
                       .Solid()
                       .Faded(0)
                       .Children({kit::Image(Sprite::Asset("art/seasonal/bunny_head.svg")).Fill()}));
}

const RegisteredTemplate kTemplate(BunbunPeeker::kTemplatePath, BuildBunny);

}  // namespace
}  // namespace kib
