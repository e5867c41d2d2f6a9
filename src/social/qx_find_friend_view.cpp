/*
 * Builds the player search window and the row for a found player. The search page and the results
 * page share one overlay with the results hidden at first, and the window component switches
 * between them through the references filled here.
 */
#include "social/friend_row.hpp"
#include "social/qx_find_friend.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

// A chevron is the only extra. Unlike the friend list's rows, these get no invite or delete
// button, so code for found players must not reach for those two references.
void BuildRow(Node& root) { root.Add<FriendRow>().Build({kit::Icon("chevron_right").Tint(Palette::Hint)}); }

kit::Element SearchPage(QXFindFriend& window) {
  // The button and the field's submit event share this handler, so both pass the length check in
  // SearchClicked.
  const auto search = Bind(window, &QXFindFriend::SearchClicked);
  const kit::Element code = kit::Well({
      kit::Emoji("🤝", 96),
      kit::Hint(Tr("ADDFRIEND_YOUR_FRIEND_CODE")).Centered().Into(window.MyFriendCodeTitleText),
      kit::Display().OneLine().TextColor(Palette::Main).Into(window.MyFriendCodeText),
  });
  return kit::Column(
             {
                 code.Gap(Metrics::SmallGap).AlignY(Align::Center).Grow(),
                 kit::Heading(Tr("ADDFRIEND_TITLE")).Into(window.DescriptionTitleText),
                 kit::Field(Tr("ADDFRIEND_ENTERTEXT"))
                     .Named("SearchFor")
                     .Into(window.SearchForField)
                     .Edit<TextInput>([&window, search](TextInput& input) {
                       // The field makes its own placeholder label, so the reference is taken from
                       // the finished input inside Edit.
                       window.SearchPlaceholderText = input.Placeholder;
                       // The submitted text is dropped because SearchClicked reads the field
                       // itself.
                       input.OnSubmit.Add([search](const std::string&) { search(); });
                     }),
                 kit::AnimatedButton(Tr("ADDFRIEND_BTN_SEARCH"), kit::Tone::Main, search).Into(window.SearchButton),
             })
      .Gap(Metrics::WideGap);
}

kit::Element ResultsPage(QXFindFriend& window) {
  return kit::Column({
                         kit::List().Into(window.FoundFriendsScroll),
                         kit::AnimatedButton(Tr("BTN_BACK"), kit::Tone::Quiet,
                                             Bind(window, &QXFindFriend::BackFromSearchClicked))
                             .Into(window.BackButton),
                     })
      .Gap(Metrics::WideGap);
}

void BuildFindFriend(Node& root) {
  auto& window = root.Add<QXFindFriend>();
  window.RowTemplate = Template("FoundPlayer", BuildRow);
  // Both hooks are needed: onClose only starts the hiding, and the node is destroyed in onHidden.
  // Without the second, a closed window would stay in the scene.
  kit::Window(root,
              {
                  .width = 900,
                  .height = 780,
                  .title = kit::Title(Tr("ADDFRIEND_CAPTION")).Into(window.CaptionText),
                  .onClose = Bind(window, &QXFindFriend::Close),
                  .onHidden = Bind(window, &QXFindFriend::AnimationOnClose),
              },
              kit::Overlay({
                  SearchPage(window).Named("SearchPage").Into(window.SearchContent),
                  ResultsPage(window).Named("ResultsPage").Into(window.FoundScrollContent).Hidden(),
              }));
}

// The window is looked up by this string, which is not the class name.
const RegisteredTemplate kTemplate("QXAddFriend", BuildFindFriend);

}  // namespace
}  // namespace kib
