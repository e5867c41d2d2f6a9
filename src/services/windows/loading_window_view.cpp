/*
 * Builds both loading windows with one function and registers them under the two names that
 * `loading_window.cpp` opens.
 */
#include "services/windows/loading_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void Build(Node& root, bool cancelable) {
  auto& window = root.Add<LoadingWindow>();
  kit::Elements lines{
      kit::Row({kit::Box({kit::Spinner(112)}).Size(112).Into(window.spinObject)}).AlignX(Align::Center),
      kit::Heading().FontSize(TypeScale::Large).Centered().Named("Caption").Into(window.captionText),
  };
  // The plain window leaves `descriptionText` and `CancelButton` unset, so code that uses them
  // must have opened the cancelable template, as `ShowCancelableLoading` does.
  if (cancelable) {
    lines.push_back(kit::Hint().Centered().Into(window.descriptionText));
    // Cancelling just hides the window; `timeoutAction` does not run.
    lines.push_back(kit::QuietButton(Tr("BTN_CANCEL"))
                        .OnClick(Bind(window, &LoadingWindow::CancelClicked))
                        .Into(window.CancelButton));
  }
  kit::StillWindow(root, {.width = 720}, kit::Column(lines).Gap(Metrics::ScreenMargin));
}

const RegisteredTemplate kPlain("LoadingWindow", [](Node& root) { Build(root, false); });
const RegisteredTemplate kCancelable("CancelableLoadingWindow", [](Node& root) { Build(root, true); });

}  // namespace
}  // namespace kib
