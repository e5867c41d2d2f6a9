#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class QXCard;

/// Plays the server's part of a match on this client. While one is attached to the match scene, the table hands the
/// player's input to it. Its template is registered as "Actors/" and its name.
class IGameActor : public Component {
 public:
  virtual void OnCardHover(QXCard& card) = 0;
  virtual void OnCardLeave(QXCard& card) = 0;
  virtual void OnCardClick(QXCard& card) = 0;
  virtual void OnDrawPileHover() = 0;
  virtual void OnDrawPileLeave() = 0;
  virtual void OnDrawPileClick() = 0;
  /// Right after it is attached.
  virtual void OnStart() = 0;
  /// In place of the deal, once every seat has its bar and its hand.
  virtual void RoundPrepared() = 0;
  virtual void ContinueClicked() = 0;
  virtual void ColorChosen(const std::string& color) = 0;
  virtual void KibClicked() = 0;
};

}  // namespace kib
