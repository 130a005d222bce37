/*
 * Keeps the running tally behind the computer's choice: offers pass through Admit into tempListF
 * or tempListF_T, exclusions refuse them, and weights settle ties at the end. Points and moves
 * share iPr, so one choice should fill only one of the two lists. ResetAiWorkingState comes first,
 * then the rules, then one Final method, which changes the list it returns. An exclusion does not
 * take back a listed candidate, so it has to be recorded before the offers it is to block.
 */
#include "Computer/AiBookkeeping.h"

#include <algorithm>

namespace morris {

namespace {

// Searches for the lowest exclusion level start above every level in use.
constexpr int kAboveEveryLevel = 101;

// A level refuses its own priority too: an exclusion at 97 turns away offers at 97 and 95 but lets
// 98 through.
template <class Table, class Key>
bool Refused(const Table& exclusions, Key key, int pPr) {
  const int* level = exclusions.Find(key);
  return level && *level >= pPr;
}

template <class Table>
int LowestLevel(const Table& exclusions) {
  int lowest = kAboveEveryLevel;
  for (const auto& [key, level] : exclusions) lowest = std::min(lowest, level);
  return lowest;
}

template <class Table, class Key>
void AppendLowestExcluded(const Table& exclusions, std::vector<Key>& out) {
  int lowest = LowestLevel(exclusions);
  for (const auto& [key, level] : exclusions) {
    if (level == lowest) out.push_back(key);
  }
}

template <class Table>
int WeightOf(const Table& weights, auto key) {
  const int* w = weights.Find(key);
  return w ? *w : 0;
}

template <class Table, class Key>
void KeepHeaviest(std::vector<Key>& listed, const Table& weights) {
  // Starts below 0, the weight of a key without an entry, so unweighted candidates tie and all
  // stay.
  int heaviest = -1;
  for (Key k : listed) heaviest = std::max(heaviest, WeightOf(weights, k));
  std::erase_if(listed, [&](Key k) { return WeightOf(weights, k) != heaviest; });
}

}  // namespace

void AiBookkeeping::ResetAiWorkingState() {
  tempList.clear();
  tempListF.clear();
  tempListF_T.clear();
  biWvDic.Clear();
  ftbiWvDic.Clear();
  ecBiPrDic.Clear();
  ecFtbiPrDic.Clear();
  // Back to 0 so that the first admitted offer at 1 or more opens a new list.
  iPr = 0;
}

void AiBookkeeping::WriteTrace(const char* what, const std::string& subject, const char* how,
                               int pPr) {
  aiTrace->push_back(std::string(what) + " " + subject + how + std::to_string(pPr));
}

template <class Key>
void AiBookkeeping::Admit(std::vector<Key>& listed, int pPr, Key candidate) {
  Trace("offer", candidate, " at ", pPr);
  // A higher priority throws out the whole list: after 91, 91 and 95 only the candidate at 95
  // remains, and a later 91 is ignored.
  if (pPr > iPr) {
    listed.clear();
    iPr = pPr;
    listed.push_back(candidate);
  } else if (pPr == iPr && std::find(listed.begin(), listed.end(), candidate) == listed.end()) {
    listed.push_back(candidate);
  }
}

void AiBookkeeping::AssignToTempListF(int pPr, int pFbi, bool pBw) {
  if (Refused(ecBiPrDic, pFbi, pPr)) {
    Trace("refuse", pFbi, " at ", pPr);
  } else {
    Admit(tempListF, pPr, pFbi);
  }
  // Weight is added even when the offer was refused, because FinalPointCandidates may still choose
  // among excluded points by weight.
  if (pBw) AssignToBiWvDic(pPr, pFbi);
}

void AiBookkeeping::AssignToBiWvDic(int pPr, int pFbi) {
  biWvDic.At(pFbi, 0) += pPr;
  Trace("weight", pFbi, " +", pPr);
}

void AiBookkeeping::AssignToTempListF_T2(int pPr, int pFbi, int pTbi) {
  const MoveKey key(pFbi, pTbi);
  if (Refused(ecFtbiPrDic, key, pPr)) {
    Trace("refuse", key, " at ", pPr);
    return;
  }
  Admit(tempListF_T, pPr, key);
}

void AiBookkeeping::AssignToTempListF_T3(int pPr, int pFbi, int pTbi) {
  const MoveKey key(pFbi, pTbi);
  // The exclusion is looked up by the stone alone, so it blocks hops from pFbi whatever the
  // target.
  if (Refused(ecBiPrDic, pFbi, pPr)) {
    Trace("refuse", key, " at ", pPr);
    return;
  }
  Admit(tempListF_T, pPr, key);
}

void AiBookkeeping::AssignToFtbiWvDic(int pPr, MoveKey pFt) {
  ftbiWvDic.At(pFt, 0) += pPr;
  Trace("weight", pFt, " +", pPr);
}

void AiBookkeeping::AddToEcBiPrDic(int pPr, int pBi) {
  int& level = ecBiPrDic.At(pBi, pPr);
  // Keeps the strictest level: 97 followed by 94 stays 97.
  level = std::max(level, pPr);
  Trace("exclude", pBi, " to ", pPr);
}

void AiBookkeeping::AddToEcFtbiPrDic(int pPr, MoveKey pFt) {
  int& level = ecFtbiPrDic.At(pFt, pPr);
  level = std::max(level, pPr);
  Trace("exclude", pFt, " to ", pPr);
}

const std::vector<int>& AiBookkeeping::FinalPointCandidates() {
  if (tempListF.empty()) AppendLowestExcluded(ecBiPrDic, tempListF);
  KeepHeaviest(tempListF, biWvDic);
  return tempListF;
}

const std::vector<MoveKey>& AiBookkeeping::FinalMoveCandidates() {
  if (tempListF_T.empty()) AppendLowestExcluded(ecFtbiPrDic, tempListF_T);
  KeepHeaviest(tempListF_T, ftbiWvDic);
  return tempListF_T;
}

const std::vector<MoveKey>& AiBookkeeping::FinalHopCandidates(const std::vector<int>& emptyPoints) {
  if (!tempListF_T.empty()) {
    KeepHeaviest(tempListF_T, ftbiWvDic);
    return tempListF_T;
  }
  // Every stone is excluded: its hops of the greatest weight stand in.
  tmLt.clear();
  AppendLowestExcluded(ecBiPrDic, tmLt);
  int heaviest = -1;
  for (int from : tmLt) {
    for (int to : emptyPoints)
      heaviest = std::max(heaviest, WeightOf(ftbiWvDic, MoveKey(from, to)));
  }
  // OfferHoppingRules adds 91 once to each stone and target pair, so these hops tie and the draw
  // decides.
  for (int from : tmLt) {
    for (int to : emptyPoints) {
      if (WeightOf(ftbiWvDic, MoveKey(from, to)) == heaviest) tempListF_T.emplace_back(from, to);
    }
  }
  return tempListF_T;
}

}  // namespace morris
