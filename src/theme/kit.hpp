#pragma once

#include "engine/animation/animator.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/buttons.hpp"
#include "theme/containers.hpp"
#include "theme/controls.hpp"
#include "theme/metrics.hpp"
#include "theme/palette.hpp"
#include "theme/pictures.hpp"
#include "theme/texts.hpp"
#include "theme/window.hpp"

// All that a view is made from. For source files that build views; a header needs at most "theme/element.hpp".
//
//     void BuildPollWindow(Node& root) {
//       auto& poll = root.Add<PollWindow>();
//       kit::Window(root, {.width = 900, .title = kit::Title(Tr("POLL_TITLE"))},
//                   kit::Column({
//                       kit::Heading().Into(poll.Question),
//                       kit::List().ContentInto(poll.Answers),
//                       kit::MainButton(Tr("BTN_VOTE")).OnClick(Bind(poll, &PollWindow::Vote)),
//                   }));
//     }
