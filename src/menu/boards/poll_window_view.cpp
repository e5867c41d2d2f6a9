/*
 * Builds the poll window and its answer rows, and registers the window under the name by which it
 * is created. PollWindow fills the nodes stored here and instantiates the answer template for each
 * answer.
 */
#include "menu/boards/poll_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildAnswer(Node& root) {
  // Filled for the progress bar's sake and then dropped: AddPoll finds the picture again by the
  // name "Fill", and the text as the first label below the row.
  Ref<Picture> fill;
  const kit::Element face = kit::Column({kit::Heading().Verbatim(), kit::ProgressBar(fill)})
                                .Background(Palette::Row, Metrics::ControlRadius)
                                .Gap(12)
                                .Pad(28, 20);
  kit::Apply(root, kit::ButtonAround(face).Clickable().ClickSound());
}

void BuildPollWindow(Node& root) {
  auto& poll = root.Add<PollWindow>();
  poll.PollRowTemplate = Template("Answer", BuildAnswer);
  // In order of rising share, as LoadData indexes them: up to a quarter of the votes takes the
  // first colour, more than three quarters the last.
  poll.ProgressColors = {Palette::Alert, Palette::Warm, Palette::Info, Palette::Good};
  // The question label starts out hidden and holding the "unreadable" message. LoadData shows it
  // first and replaces the text only after the poll has been read.
  kit::Window(root,
              {.width = 1040, .height = 880, .title = kit::Row({kit::Emoji("🗳️", 60), kit::Title(Tr("POLL_TITLE"))})},
              kit::Column({
                  kit::Heading(Tr("POLL_UNREADABLE"))
                      .FontSize(TypeScale::Large)
                      .Tint(Palette::Main)
                      .Verbatim()
                      .Height(104)
                      .Hidden()
                      .Into(poll.QuestionText),
                  kit::List().ContentInto(poll.Answers).Children({kit::Spinner().Into(poll.LoadingObject)}),
                  kit::Row({
                      kit::Hint().Grow().Into(poll.VotersInTotal),
                      kit::Hint().RightAligned().Grow().Into(poll.ExpireTimeText),
                  }),
              }));
}

const RegisteredTemplate kTemplate("PollWindow", BuildPollWindow);

}  // namespace

}  // namespace kib
