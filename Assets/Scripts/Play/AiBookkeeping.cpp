/*
 * Collects the candidates of one choice and narrows them down. Offers pass the exclusion check and
 * then Admit, which keeps only those at the highest priority so far, held in iPr. Weights gather
 * separately and count only in the final lists. An exclusion affects later offers only and takes
 * nothing off a list, so exclusions have to be made before the offers they should stop.
 * ResetAiWorkingState has to run before each choice, as the final methods change the lists in
 * place and return references to them.
 */
#include "Play/AiBookkeeping.h"

#include <algorithm>

namespace morris {

namespace {

// Searches for the lowest exclusion level start above every level in use.
constexpr int kAboveEveryLevel = 101;

template <class Key>
bool Refused(const OrderedMap<Key, int>& exclusions, const Key& key, int pPr) {
  // The level itself is still refused: a key excluded to 5 loses offers at 5 and below, while one
  // at 6 passes.
  const int* level = exclusions.Find(key);
  return level && *level >= pPr;
}

template <class Key>
int LowestLevel(const OrderedMap<Key, int>& exclusions) {
  // With no exclusions this stays at 101, and the caller's loop then has nothing to append.
  int lowest = kAboveEveryLevel;
  for (const auto& [key, level] : exclusions) lowest = std::min(lowest, level);
  return lowest;
}

template <class Key>
void AppendLowestExcluded(const OrderedMap<Key, int>& exclusions, std::vector<Key>& out) {
  int lowest = LowestLevel(exclusions);
  for (const auto& [key, level] : exclusions) {
    if (level == lowest) out.push_back(key);
  }
}

template <class Key>
void KeepHeaviest(std::vector<Key>& listed, const OrderedMap<Key, int>& weights) {
  auto weightOf = [&](const Key& k) {
    const int* w = weights.Find(k);
    return w ? *w : 0;
  };
  // A candidate without an entry weighs 0, so starting at -1 lets a list without any weights stay
  // whole. With weights 4, 9 and 9, only the two nines stay.
  int heaviest = -1;
  for (const Key& k : listed) heaviest = std::max(heaviest, weightOf(k));
  std::erase_if(listed, [&](const Key& k) { return weightOf(k) != heaviest; });
}

std::string Describe(int point) { return std::to_string(point); }
const std::string& Describe(const std::string& key) { return key; }

}  // namespace

void AiBookkeeping::ResetAiWorkingState() {
  tempList.clear();
  tempListF.clear();
  tempListF_T.clear();
  biWvDic.Clear();
  ftbiWvDic.Clear();
  ecBiPrDic.Clear();
  ecFtbiPrDic.Clear();
  // An offer at 0 can still enter the empty list, while a negative one is dropped.
  iPr = 0;
}

void AiBookkeeping::Trace(const std::string& line) {
  if (aiTrace) aiTrace->push_back(line);
}

// A higher priority replaces the list, an equal one joins it once, and a lower one is dropped.
// With 4 and 7 listed at 3, offering 9 at 5 leaves only 9 and raises iPr to 5; a later offer at 3
// does nothing. iPr is shared by the point and move lists, but only the list passed in is cleared.
template <class Key>
void AiBookkeeping::Admit(std::vector<Key>& listed, int pPr, const Key& candidate) {
  Trace("offer " + Describe(candidate) + " at " + std::to_string(pPr));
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
    Trace("refuse " + std::to_string(pFbi) + " at " + std::to_string(pPr));
  } else {
    Admit(tempListF, pPr, pFbi);
  }
  if (pBw) AssignToBiWvDic(pPr, pFbi);
}

void AiBookkeeping::AssignToBiWvDic(int pPr, int pFbi) {
  biWvDic.At(pFbi, 0) += pPr;
  Trace("weight " + std::to_string(pFbi) + " +" + std::to_string(pPr));
}

// Checks the exclusion of this exact move; other moves of the same stone are judged on their own.
void AiBookkeeping::AssignToTempListF_T2(int pPr, int pFbi, int pTbi) {
  std::string key = MoveKey(pFbi, pTbi);
  if (Refused(ecFtbiPrDic, key, pPr)) {
    Trace("refuse " + key + " at " + std::to_string(pPr));
    return;
  }
  Admit(tempListF_T, pPr, key);
}

// Checks the exclusion of the stone at pFbi, so one entry there refuses all its moves up to that
// level.
void AiBookkeeping::AssignToTempListF_T3(int pPr, int pFbi, int pTbi) {
  std::string key = MoveKey(pFbi, pTbi);
  if (Refused(ecBiPrDic, pFbi, pPr)) {
    Trace("refuse " + key + " at " + std::to_string(pPr));
    return;
  }
  Admit(tempListF_T, pPr, key);
}

void AiBookkeeping::AssignToFtbiWvDic(int pPr, const std::string& pFt) {
  ftbiWvDic.At(pFt, 0) += pPr;
  Trace("weight " + pFt + " +" + std::to_string(pPr));
}

void AiBookkeeping::AddToEcBiPrDic(int pPr, int pBi) {
  // A new key starts at pPr, and a known one only ever rises: excluding to 3 after 6 leaves 6.
  int& level = ecBiPrDic.At(pBi, pPr);
  level = std::max(level, pPr);
  Trace("exclude " + std::to_string(pBi) + " to " + std::to_string(pPr));
}

void AiBookkeeping::AddToEcFtbiPrDic(int pPr, const std::string& pFt) {
  int& level = ecFtbiPrDic.At(pFt, pPr);
  level = std::max(level, pPr);
  Trace("exclude " + pFt + " to " + std::to_string(pPr));
}

const std::vector<int>& AiBookkeeping::FinalPointCandidates() {
  if (tempListF.empty()) AppendLowestExcluded(ecBiPrDic, tempListF);
  KeepHeaviest(tempListF, biWvDic);
  return tempListF;
}

const std::vector<std::string>& AiBookkeeping::FinalMoveCandidates() {
  if (tempListF_T.empty()) AppendLowestExcluded(ecFtbiPrDic, tempListF_T);
  KeepHeaviest(tempListF_T, ftbiWvDic);
  return tempListF_T;
}

const std::vector<std::string>& AiBookkeeping::FinalHopCandidates(
    const std::vector<int>& emptyPoints) {
  if (!tempListF_T.empty()) {
    KeepHeaviest(tempListF_T, ftbiWvDic);
    return tempListF_T;
  }
  // Every stone is excluded: its hops of the greatest weight stand in.
  tmLt.clear();
  AppendLowestExcluded(ecBiPrDic, tmLt);
  // The first pass finds the greatest weight over all pairs of stone and empty point, and the
  // second lists each pair that has it. If no pair has a weight, all of them are listed at 0.
  int heaviest = -1;
  for (int from : tmLt) {
    for (int to : emptyPoints) {
      const int* w = ftbiWvDic.Find(MoveKey(from, to));
      heaviest = std::max(heaviest, w ? *w : 0);
    }
  }
  for (int from : tmLt) {
    for (int to : emptyPoints) {
      const int* w = ftbiWvDic.Find(MoveKey(from, to));
      if ((w ? *w : 0) == heaviest) tempListF_T.push_back(MoveKey(from, to));
    }
  }
  return tempListF_T;
}

std::string AiBookkeeping::MoveKey(int pFbi, int pTbi) {
  return std::to_string(pFbi) + "_" + std::to_string(pTbi);
}

// Expects a key made by MoveKey: "7_12" gives 7 and 12. Text without digits makes stoi throw.
std::pair<int, int> AiBookkeeping::SplitMoveKey(const std::string& key) {
  std::size_t underscore = key.find('_');
  return {std::stoi(key.substr(0, underscore)), std::stoi(key.substr(underscore + 1))};
}

}  // namespace morris
