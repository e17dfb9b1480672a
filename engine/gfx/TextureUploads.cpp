/*
 * Keeps GL textures in step with what a canvas draws. `prepare` refreshes the uploads that are
 * drawn again, takes out idle ones beyond a budget, hands their storage to new textures of the
 * same size, and frees the rest before it uploads anything new. `bind` only looks up, so `prepare`
 * must have run for the same canvas before it. All of this needs a current GL context.
 */
#include "engine/gfx/TextureUploads.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {
namespace {

/// How much is kept of textures that are not being drawn: 9 MB, or the last half-dozen figures.
constexpr float kIdlePixels = 2'250'000;
// 750,000 pixels: an idle upload of 1000 by 700 may stay, while one of 1000 by 800 goes in the
// first frame that does not draw it.
constexpr float kLargestIdle = kIdlePixels / 3;

}  // namespace

class TextureUploads::Upload {
 public:
  Upload() {
    glGenTextures(1, &name_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  ~Upload() { glDeleteTextures(1, &name_); }
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;

  void bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
  void fill(Color color) { allocate({1, 1}, &color); }

  /// Makes it a copy of `texture`, unless it is one already.
  void update(const TexturePtr& texture) {
    if (holds(texture) && revision_ == texture->revision()) return;
    // Noted before the pixels are read, so that a texture that cannot be read is not tried again
    // every frame.
    source_ = texture;
    revision_ = texture->revision();

    // A picture of one colour, such as a backdrop that dims the screen, needs only one pixel.
    Color first{0, 0, 0, 0};
    bool isPlain = true;
    const bool isRead = texture->read([&](int top, const Bitmap& strip) {
      if (top == 0) first = strip.pixels.front();
      if (isPlain && std::ranges::all_of(strip.pixels, [first](Color c) { return c == first; }))
        return;
      // Strips must come from the top down. While they are all of one colour nothing is written,
      // so the first strip that differs has to make up for the rows above it. If that strip starts
      // at row 32, rows 0 to 31 are filled with `first` before it is written.
      if (std::exchange(isPlain, false)) {
        size_ == texture->size() ? bind() : allocate(texture->size(), nullptr);
        write(0, Bitmap(strip.width, top, first));
      }
      write(top, strip);
    });
    // A failed read ends up as one pixel too, transparent if no strip arrived.
    if (isPlain || !isRead) fill(first);
  }

  // Compares owners, not addresses: a new texture may get the address of one that is gone, but
  // never its control block while `source_` refers to that.
  [[nodiscard]] bool holds(const TexturePtr& texture) const {
    return !source_.owner_before(texture) && !texture.owner_before(source_);
  }
  [[nodiscard]] Size size() const { return size_; }
  [[nodiscard]] float pixelCount() const { return size_.width * size_.height; }

  long lastFrame = 0;

 private:
  static void write(int top, const Bitmap& rows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
  }
  void allocate(Size size, const Color* pixels) {
    size_ = size;
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width),
                 static_cast<GLsizei>(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }

  GLuint name_ = 0;
  Size size_;
  std::weak_ptr<const Texture> source_;
  int revision_ = 0;
};

TextureUploads::TextureUploads() : white_(std::make_unique<Upload>()) { white_->fill(kWhite); }

// Defined here because `unique_ptr` needs the complete `Upload` to delete it.
TextureUploads::~TextureUploads() = default;

void TextureUploads::prepare(const Canvas& canvas) {
  ++frame_;
  std::vector<TexturePtr> newcomers;
  for (const Canvas::Batch& batch : canvas.batches()) {
    const TexturePtr& texture = batch.state.texture;
    if (Upload* known = find(texture)) {
      known->lastFrame = frame_;
      known->update(texture);
    } else if (texture && std::ranges::count(newcomers, texture) == 0) {
      newcomers.push_back(texture);
    }
  }

  // Has to follow the loop above, which marks the uploads in use with this frame's number.
  Uploads surplus = takeOutSurplus();
  for (const TexturePtr& texture : newcomers) {
    // A spare that has been taken leaves a null behind, which later searches must skip.
    const auto spare = std::ranges::find_if(surplus, [&texture](const auto& upload) {
      return upload && upload->size() == texture->size();
    });
    uploads_.push_back(spare == surplus.end() ? std::make_unique<Upload>() : std::move(*spare));
  }
  // Freed before anything new is allocated. The allocator would sit on a large gap for good.
  const bool leavesGap = std::ranges::any_of(
      surplus, [](const auto& upload) { return upload && upload->pixelCount() > kLargestIdle; });
  surplus.clear();
  if (leavesGap) malloc_trim(0);

  // The newcomers' uploads were appended last and in the same order, so the two lists run in step.
  auto upload = uploads_.end() - std::ssize(newcomers);
  for (const TexturePtr& texture : newcomers) {
    (*upload)->lastFrame = frame_;
    (*upload++)->update(texture);
  }
}

TextureUploads::Uploads TextureUploads::takeOutSurplus() {
  // Latest drawn first, so that the budget goes to what was on screen most recently. With four
  // idle uploads of 700,000 pixels, the third brings the sum to 2,100,000 and stays; the fourth
  // brings it to 2,800,000 and goes.
  std::ranges::sort(uploads_, std::greater(), &Upload::lastFrame);
  Uploads surplus;
  float idlePixels = 0;
  for (auto& upload : uploads_) {
    if (upload->lastFrame == frame_) continue;
    const bool isSmall = upload->pixelCount() <= kLargestIdle;
    if (isSmall) idlePixels += upload->pixelCount();
    if (!isSmall || idlePixels > kIdlePixels) surplus.push_back(std::move(upload));
  }
  std::erase(uploads_, nullptr);
  return surplus;
}

void TextureUploads::bind(const TexturePtr& texture) const {
  (texture ? find(texture) : white_.get())->bind();
}

TextureUploads::Upload* TextureUploads::find(const TexturePtr& texture) const {
  const auto upload = std::ranges::find_if(
      uploads_, [&texture](const auto& candidate) { return candidate->holds(texture); });
  return upload == uploads_.end() ? nullptr : upload->get();
}

}  // namespace engine
