#pragma once
// The count of synchronized screen loads a device has made in its room. The host's loads are
// numbered; a device that has already made a load itself (a rematch reaches both devices as a
// call) does not make the host's copy of it again.
namespace platform {

class SyncedLoads {
 public:
  void Reset() { done_ = 0; }
  int done() const { return done_; }
  // A later run of the app goes on from the loads an earlier one made.
  void Restore(int done) { done_ = done; }
  // This device loads; returns the load's number.
  int Local() { return ++done_; }
  // The host's load number `n` arrived: true when this device has not made it yet.
  bool TakeRemote(int n) {
    if (n <= done_) return false;
    done_ = n;
    return true;
  }

 private:
  int done_ = 0;
};

}  // namespace platform
