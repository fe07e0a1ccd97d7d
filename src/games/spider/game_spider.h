// Spider's table: ten tableau piles, five stock piles that each deal a card to all ten, and the completed runs.
#pragma once

#include "games/spider/rules.h"
#include "tables/quellmars/pile_table.h"

namespace qd::spider {

class Table : public PileTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const PileRules& rules() const override { return rules_; }

 private:
  void dealCards() override;
  void finishDeal();

  void onCardPressed(QuellmarsCard& card, const Touch& touch) override;
  void turnUp(Column& column, Duration time, std::optional<Sound> sound = std::nullopt);

  // The cards change piles at once. Each stays face down until it flies, which keeps its new pile out of play.
  bool dealsNext(const Column& pile) const;
  void dealDeck(Column& pile);
  void undoDealDeck(const QuellmarsCards& dealt, Column& pile);
  bool isBusy() const override { return cardsToDeal_ > 0; }

  Undo::Revert afterMove(Column& source, Column& target) override;
  Undo::Revert removeRun(Column& column, std::size_t kingIndex);
  void sendToRunPile(const QuellmarsCards& run);

  void logMove(std::string_view undo_type) const;

  void checkWin() override;
  Cascade winCascade() override;

  Rules rules_;
  Column* runPile_ = nullptr;
  int cardsToDeal_ = 0;  // those that still wait on the stock
};

}  // namespace qd::spider
