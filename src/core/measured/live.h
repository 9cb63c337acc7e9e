#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/measured/frame.h"
#include "core/measured/photo_band.h"

namespace measured {

constexpr int MaxAveragedFrames = 100;
constexpr int DefaultAveragedFrames = 10;

// The share of the band's pixels at the top of their range (255), per colour
// channel of the last frame: a clipped channel flattens the peaks it carries.
struct ChannelSaturation {
    std::array<double, 3> Share{};  // red, green, blue, 0..1
};

enum class LiveRefusal {
    BadFrame,  // see CheckFrame
    NoBand,    // the first frame, or the one after the band was reset, shows no bright band
};

// The spectrum of a camera or a video as it runs: the band found in the first
// frame (or given by its edges), each frame's band profile kept in a ring of the
// last N (profiles, never frames), their running mean less the dark frame, and
// the peak hold of that mean.
class LiveSpectrum {
public:
    // Adds a frame; while frozen the frame is ignored (nothing changes).
    std::optional<LiveRefusal> Add(const Frame& frame);
    // A frame the source offered but the processing had no time for.
    void NoteDropped() { ++dropped_; }

    // The band's edges along the short axis; the next frame is sampled there.
    void SetBandEdges(int top, int bottom);
    // Finds the band again in the next frame (the ring restarts).
    void FindBandAgain();
    const std::optional<measured::Band>& Band() const { return band_; }

    // 1..MaxAveragedFrames; the newest frames are kept.
    void SetAveragedFrames(int frames);
    // Every frame from now on counts alike, as a video averaged whole: no ring, only the sum.
    void AverageEveryFrame();
    int AveragedFrames() const { return capacity_; }
    int FramesInAverage() const { return static_cast<int>(everyFrame_ ? summed_ : ring_.size()); }

    void SetPeakHold(bool on);  // turning it on starts the hold afresh
    bool PeakHold() const { return peakHold_; }
    void SetFrozen(bool on) { frozen_ = on; }
    bool Frozen() const { return frozen_; }

    // The current mean becomes the dark frame, subtracted from the mean from now on.
    void TakeDark();
    void ClearDark() { dark_.clear(); }
    bool HasDark() const { return !dark_.empty(); }

    // The running mean less the dark frame, along the band (empty before a frame).
    std::vector<double> Averaged() const;
    // The highest each sample of Averaged() reached since the hold was turned on.
    const std::vector<double>& Held() const { return held_; }
    // What the graph shows: the hold when it is on, else the mean.
    std::vector<double> Shown() const { return peakHold_ ? held_ : Averaged(); }

    const ChannelSaturation& Saturation() const { return saturation_; }
    std::uint64_t FramesUsed() const { return used_; }
    std::uint64_t FramesDropped() const { return dropped_; }

private:
    void Restart();
    void Push(std::vector<double> profile);

    std::optional<measured::Band> band_;
    std::optional<BandOptions> edges_;
    double tilt_ = 0.0;  // the band's last tilt, kept when its edges are dragged
    int capacity_ = DefaultAveragedFrames;
    bool everyFrame_ = false;
    std::size_t summed_ = 0;  // frames in sum_ when every frame counts
    std::vector<std::vector<double>> ring_;
    std::size_t next_ = 0;  // the ring's oldest entry once it is full
    std::vector<double> sum_;
    std::vector<double> dark_;
    std::vector<double> held_;
    bool peakHold_ = false;
    bool frozen_ = false;
    ChannelSaturation saturation_;
    std::uint64_t used_ = 0;
    std::uint64_t dropped_ = 0;
    std::vector<std::uint8_t> rgb_;  // the converted rows, kept to spare an allocation a frame
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

// A leader that changes only when a new one holds over several updates in a
// row, so that two close candidates do not flicker.
class SteadyLeader {
public:
    explicit SteadyLeader(int hold = 3) : hold_(hold) {}
    // The leader to show after this update's leader (0: none).
    int Update(int leader);
    int Shown() const { return shown_; }

private:
    int hold_;
    int shown_ = 0;
    int challenger_ = 0;
    int streak_ = 0;
};

}  // namespace measured
