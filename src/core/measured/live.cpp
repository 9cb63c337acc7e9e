#include "core/measured/live.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace measured {
namespace {

BandOptions Edges(int top, int bottom) {
    BandOptions options;
    options.Top = top;
    options.Bottom = bottom;
    return options;
}

}  // namespace

void LiveSpectrum::Restart() {
    ring_.clear();
    summed_ = 0;
    next_ = 0;
    sum_.clear();
    held_.clear();
}

void LiveSpectrum::SetBandEdges(int top, int bottom) {
    edges_ = Edges(std::min(top, bottom), std::max(top, bottom));
    band_.reset();
    Restart();
}

void LiveSpectrum::FindBandAgain() {
    edges_.reset();
    tilt_ = 0.0;
    band_.reset();
    Restart();
}

void LiveSpectrum::AverageEveryFrame() {
    everyFrame_ = true;
    Restart();
}

void LiveSpectrum::SetAveragedFrames(int frames) {
    frames = std::clamp(frames, 1, MaxAveragedFrames);
    if (everyFrame_) {
        everyFrame_ = false;
        capacity_ = frames;
        Restart();
        return;
    }
    if (frames == capacity_) return;
    // Keep the newest, oldest first, so the ring can grow or shrink.
    std::vector<std::vector<double>> ordered;
    for (std::size_t i = 0; i < ring_.size(); ++i) ordered.push_back(std::move(ring_[(next_ + i) % ring_.size()]));
    if (ordered.size() > static_cast<std::size_t>(frames))
        ordered.erase(ordered.begin(), ordered.end() - frames);
    capacity_ = frames;
    ring_ = std::move(ordered);
    next_ = 0;
    sum_.assign(sum_.size(), 0.0);
    for (const auto& p : ring_)
        for (std::size_t i = 0; i < p.size(); ++i) sum_[i] += p[i];
}

void LiveSpectrum::SetPeakHold(bool on) {
    peakHold_ = on;
    held_.clear();
    if (on) held_ = Averaged();
}

void LiveSpectrum::TakeDark() {
    const int frames = FramesInAverage();
    if (frames == 0) return;
    dark_.assign(sum_.size(), 0.0);
    for (std::size_t i = 0; i < sum_.size(); ++i) dark_[i] = sum_[i] / frames;
    held_.clear();
}

std::vector<double> LiveSpectrum::Averaged() const {
    const int frames = FramesInAverage();
    if (frames == 0) return {};
    std::vector<double> mean(sum_.size());
    const bool dark = dark_.size() == sum_.size();
    for (std::size_t i = 0; i < sum_.size(); ++i) mean[i] = sum_[i] / frames - (dark ? dark_[i] : 0.0);
    return mean;
}

void LiveSpectrum::Push(std::vector<double> profile) {
    if (!sum_.empty() && sum_.size() != profile.size()) {
        Restart();
        dark_.clear();
    }
    if (sum_.empty()) sum_.assign(profile.size(), 0.0);
    for (std::size_t i = 0; i < profile.size(); ++i) sum_[i] += profile[i];
    if (everyFrame_) {
        ++summed_;
    } else if (ring_.size() < static_cast<std::size_t>(capacity_)) {
        ring_.push_back(std::move(profile));
    } else {
        std::vector<double>& oldest = ring_[next_];
        for (std::size_t i = 0; i < oldest.size(); ++i) sum_[i] -= oldest[i];
        oldest = std::move(profile);
        next_ = (next_ + 1) % ring_.size();
        // The running sum drifts by rounding; once per turn of the ring it is summed afresh.
        if (next_ == 0) {
            std::fill(sum_.begin(), sum_.end(), 0.0);
            for (const auto& p : ring_)
                for (std::size_t i = 0; i < p.size(); ++i) sum_[i] += p[i];
        }
    }
    if (peakHold_) {
        const std::vector<double> mean = Averaged();
        if (held_.size() != mean.size()) held_ = mean;
        for (std::size_t i = 0; i < mean.size(); ++i) held_[i] = std::max(held_[i], mean[i]);
    }
}

std::optional<LiveRefusal> LiveSpectrum::Add(const Frame& frame) {
    if (frozen_) return std::nullopt;
    if (CheckFrame(frame)) return LiveRefusal::BadFrame;
    if (frame.Width != frameWidth_ || frame.Height != frameHeight_) {
        band_.reset();
        tilt_ = 0.0;
        Restart();
        dark_.clear();
    }
    frameWidth_ = frame.Width;
    frameHeight_ = frame.Height;
    const std::optional<BandOptions> edges =
        band_ ? std::optional<BandOptions>{Edges(band_->Top, band_->Bottom)} : edges_;
    // A landscape band with known edges needs only its own rows converted: the
    // per-frame cost follows the band, not the frame.
    const bool onlyBandRows = edges && frame.Width >= frame.Height;
    int firstRow = 0, endRow = frame.Height;
    BandOptions options = edges.value_or(BandOptions{});
    if (onlyBandRows) {
        // A tilted band's ends leave the rows its middle crosses: those rows too.
        const int reach = static_cast<int>(std::ceil(std::abs(tilt_) * frame.Width / 2.0));
        firstRow = std::clamp(*options.Top - reach, 0, frame.Height - 1);
        endRow = std::clamp(*options.Bottom + reach, firstRow + 1, frame.Height);
        options = Edges(*options.Top - firstRow, *options.Bottom - firstRow);
        // The first frame found the tilt; the later ones keep it.
        if (band_) options.Tilt = band_->Tilt;
    }
    FrameRowsToRgb(frame, firstRow, endRow, rgb_);
    const PixelBuffer pixels{rgb_.data(), frame.Width, endRow - firstRow, static_cast<std::size_t>(frame.Width) * 3,
                             PixelFormat::Rgb888};
    auto result = ExtractBand(pixels, options);
    if (!std::holds_alternative<measured::Band>(result)) return LiveRefusal::NoBand;
    measured::Band& found = std::get<measured::Band>(result);
    if (onlyBandRows) {
        found.Portrait = false;
        found.Across = frame.Height;
        found.Top += firstRow;
        found.Bottom += firstRow;
    }

    std::array<std::uint64_t, 3> clipped{};
    std::uint64_t count = 0;
    const int rowsFrom = found.Portrait ? 0 : found.Top - firstRow, rowsTo = found.Portrait ? pixels.Height : found.Bottom - firstRow;
    const int colsFrom = found.Portrait ? found.Top : 0, colsTo = found.Portrait ? found.Bottom : frame.Width;
    for (int y = rowsFrom; y < rowsTo; ++y) {
        const std::uint8_t* p = rgb_.data() + static_cast<std::size_t>(y) * pixels.Stride;
        for (int x = colsFrom; x < colsTo; ++x)
            for (std::size_t c = 0; c < 3; ++c) clipped[c] += p[static_cast<std::size_t>(x) * 3 + c] == 255;
        count += static_cast<std::uint64_t>(colsTo - colsFrom);
    }
    for (std::size_t c = 0; c < 3; ++c)
        saturation_.Share[c] = count ? static_cast<double>(clipped[c]) / static_cast<double>(count) : 0.0;

    std::vector<double> profile = std::move(found.Profile);
    found.Profile.clear();
    tilt_ = found.Tilt;
    band_ = found;
    Push(std::move(profile));
    ++used_;
    return std::nullopt;
}

int SteadyLeader::Update(int leader) {
    if (leader == shown_) {
        streak_ = 0;
        challenger_ = 0;
        return shown_;
    }
    if (shown_ == 0) {
        shown_ = leader;
        return shown_;
    }
    if (leader == challenger_) ++streak_;
    else {
        challenger_ = leader;
        streak_ = 1;
    }
    if (streak_ >= hold_) {
        shown_ = challenger_;
        challenger_ = 0;
        streak_ = 0;
    }
    return shown_;
}

}  // namespace measured
