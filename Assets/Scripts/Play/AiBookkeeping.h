#pragma once
// How the computer's rules act: they offer candidates (points, or move keys "from_to") at
// priorities, add weight to them and exclude them up to a level. Only the candidates at the
// highest admitted priority stay listed; the final choice keeps those of the greatest weight.
// When every offer was refused, the candidates of the lowest exclusion level stand in.
#include <string>
#include <vector>

#include "Play/OrderedMap.h"

namespace morris {

class AiBookkeeping {
 public:
  // Empties the working state before a choice.
  void ResetAiWorkingState();

  void AssignToTempListF(int pPr, int pFbi, bool pBw);
  void AssignToBiWvDic(int pPr, int pFbi);
  void AssignToTempListF_T2(int pPr, int pFbi, int pTbi);
  void AssignToTempListF_T3(int pPr, int pFbi, int pTbi);
  void AssignToFtbiWvDic(int pPr, const std::string& pFt);
  void AddToEcBiPrDic(int pPr, int pBi);
  void AddToEcFtbiPrDic(int pPr, const std::string& pFt);

  // The final lists before the random draw.
  const std::vector<int>& FinalPointCandidates();
  const std::vector<std::string>& FinalMoveCandidates();
  const std::vector<std::string>& FinalHopCandidates(const std::vector<int>& emptyPoints);

  static std::string MoveKey(int pFbi, int pTbi);
  // The two points of a move key.
  static std::pair<int, int> SplitMoveKey(const std::string& key);

  int iPr = 0;
  std::vector<int> tempList;
  std::vector<int> tempListF;
  std::vector<std::string> tempListF_T;
  OrderedMap<int, int> biWvDic;
  OrderedMap<std::string, int> ftbiWvDic;
  OrderedMap<int, int> ecBiPrDic;
  OrderedMap<std::string, int> ecFtbiPrDic;
  std::vector<int> tmLt;
  // When set, every offer, weight and exclusion is written here as it happens.
  std::vector<std::string>* aiTrace = nullptr;

 private:
  template <class Key>
  void Admit(std::vector<Key>& listed, int pPr, const Key& candidate);
  void Trace(const std::string& line);
};

}  // namespace morris
