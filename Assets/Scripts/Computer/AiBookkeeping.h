#pragma once
// How the computer's rules act: they offer candidates (points, or moves "from_to") at
// priorities, add weight to them and exclude them up to a level. Only the candidates at the
// highest admitted priority stay listed; the final choice keeps those of the greatest weight.
// When every offer was refused, the candidates of the lowest exclusion level stand in.
#include <string>
#include <vector>

#include "Computer/MoveKey.h"
#include "Computer/OrderedMap.h"
#include "Rules/BoardTopology.h"

namespace morris {

class AiBookkeeping {
 public:
  using MoveKey = morris::MoveKey;
  using PointTable = OrderedMap<int, int, kPointCount>;
  using MoveTable = OrderedMap<MoveKey, int, MoveKey::kCodeCount>;

  // Empties the working state before a choice.
  void ResetAiWorkingState();

  void AssignToTempListF(int pPr, int pFbi, bool pBw);
  void AssignToBiWvDic(int pPr, int pFbi);
  void AssignToTempListF_T2(int pPr, int pFbi, int pTbi);
  void AssignToTempListF_T3(int pPr, int pFbi, int pTbi);
  void AssignToFtbiWvDic(int pPr, MoveKey pFt);
  void AddToEcBiPrDic(int pPr, int pBi);
  void AddToEcFtbiPrDic(int pPr, MoveKey pFt);

  // The final lists before the random draw.
  const std::vector<int>& FinalPointCandidates();
  const std::vector<MoveKey>& FinalMoveCandidates();
  const std::vector<MoveKey>& FinalHopCandidates(const std::vector<int>& emptyPoints);

  // The two points of a move key.
  static std::pair<int, int> SplitMoveKey(MoveKey key) { return {key.from(), key.to()}; }

  int iPr = 0;
  std::vector<int> tempList;
  std::vector<int> tempListF;
  std::vector<MoveKey> tempListF_T;
  PointTable biWvDic;
  MoveTable ftbiWvDic;
  PointTable ecBiPrDic;
  MoveTable ecFtbiPrDic;
  std::vector<int> tmLt;
  // When set, every offer, weight and exclusion is written here as it happens; without it no
  // line is even put together.
  std::vector<std::string>* aiTrace = nullptr;

 private:
  template <class Key>
  void Admit(std::vector<Key>& listed, int pPr, Key candidate);
  template <class Key>
  void Trace(const char* what, Key key, const char* how, int pPr) {
    if (aiTrace) WriteTrace(what, Describe(key), how, pPr);
  }
  void WriteTrace(const char* what, const std::string& subject, const char* how, int pPr);
  static std::string Describe(int point) { return std::to_string(point); }
  static std::string Describe(MoveKey key) { return key.Text(); }
};

}  // namespace morris
