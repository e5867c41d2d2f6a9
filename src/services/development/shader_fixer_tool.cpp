/*
 * Instantiates every registered template under a temporary node and then walks the whole stage
 * once, comparing the shading of each node with ExMaterial.
 */
#include "services/development/shader_fixer_tool.hpp"

#include "base/log.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

namespace kib {
namespace {

using Shading = SHaderFixerTool::Shading;

// A picture takes precedence over a label on the same node, and blur over a gradient. A node with
// neither gives no value.
std::optional<Shading> ShadingOf(const Node& node) {
  if (const Picture* picture = node.TryGet<Picture>()) {
    if (picture->Style().blur > 0) return Shading::Blurred;
    return picture->Style().gradient.IsEmpty() ? Shading::Plain : Shading::Gradient;
  }
  return node.TryGet<Label>() ? std::optional(Shading::Plain) : std::nullopt;
}

}  // namespace

void SHaderFixerTool::Start() {
  Node& templates = Stage::Root().AddChild("Templates");
  templates.SetActive(false);
  for (const std::string& path : Template::RegisteredPaths()) {
    Guard([&] { Template::Find(path)->Instantiate(templates); });
  }
  // The temporary node is a child of the root too, so this one walk covers the templates as well
  // as the scene.
  for (const Node* node : Stage::Root().Children()) Inspect(*node);
  templates.Destroy();
}

void SHaderFixerTool::Inspect(const Node& node) const {
  // A node without shading falls back to ExMaterial itself and so never counts as a mismatch.
  if (ShadingOf(node).value_or(ExMaterial) != ExMaterial) {
    const bool topLevel = !node.Parent().HasParent();
    Log::Error("Shader mismatch on {} ! Its Parent: {}", node.Name(), topLevel ? "No Parent" : node.Parent().Name());
  }
  for (const Node* child : node.Children()) Inspect(*child);
}

}  // namespace kib
