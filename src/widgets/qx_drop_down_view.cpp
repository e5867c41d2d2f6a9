/*
 * Builds the template that `QXDropDown::Show` creates by name, and gives the menu two further
 * templates, for its rows and its separators. The root is a column without content of its own, so
 * the parts that `BuildMenu` instantiates stack in the order of the entries. The colours set here
 * are read by the row items through their menu.
 */
#include "theme/kit.hpp"
#include "widgets/qx_drop_down_item.hpp"

namespace kib {
namespace {

// The phone form shows the menu half as large again.
constexpr float kRowHeight = 54;
constexpr float kLineThickness = 1;

// The item and the button share the root node: `AddRow` instantiates the row by its item and then
// gets the button from that item's node.
void BuildRow(Node& root) {
  auto& item = root.Add<QXDropDownItem>();
  kit::Apply(root, kit::Row({kit::Heading().FontSize(TypeScale::Small).OneLine().Into(item.ItemText)})
                       .Pad({.left = Metrics::WideGap, .right = 2 * Metrics::WideGap})
                       .Height(kRowHeight)
                       .Solid()
                       .Attach<Button>());
}

void BuildSeparator(Node& root) { kit::Apply(root, kit::Shape(Palette::Line).Height(kLineThickness)); }

void BuildDropDown(Node& root) {
  auto& menu = root.Add<QXDropDown>();
  menu.RowTemplate = Template("Row", BuildRow);
  menu.SeparatorTemplate = Template("Separator", BuildSeparator);
  menu.NormalColor = Palette::Text;
  menu.HoverColor = Palette::Main;
  menu.DownColor = Palette::Warm;
  kit::Apply(root, kit::Column()
                       .Gap(0)
                       .Pad(0, Metrics::SmallGap / 2)
                       .Background(Palette::Quiet, Metrics::SmallRadius)
                       .Shadowed()
                       .Solid()
                       .Faded()
                       .Into(menu.Group)
                       .At(Anchor::Center));
}

const RegisteredTemplate kTemplate("DropDown", BuildDropDown);

}  // namespace
}  // namespace kib
