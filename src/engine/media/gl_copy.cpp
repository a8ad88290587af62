#include "engine/media/gl_copy.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <array>
#include <utility>
#include <vector>

namespace tessara {

namespace {

// One of OpenGL's calls, found by its name through SDL, which loads OpenGL itself, as it is made. One not found
// leaves `allFound` false.
template <typename Call>
class GlCall {
 public:
  GlCall(const char* name, bool& allFound) : call_(reinterpret_cast<Call>(SDL_GL_GetProcAddress(name))) {
    allFound = allFound && call_ != nullptr;
  }

  template <typename... Arguments>
  auto operator()(Arguments... arguments) const {
    return call_(arguments...);
  }

 private:
  Call call_;
};

}  // namespace

// Only what the copy calls.
struct GlCopy::Calls {
  bool found = true;  // before the calls, which each say whether they were
  GlCall<decltype(&glGetIntegerv)> getIntegerv{"glGetIntegerv", found};
  GlCall<decltype(&glIsEnabled)> isEnabled{"glIsEnabled", found};
  GlCall<decltype(&glEnable)> enable{"glEnable", found};
  GlCall<decltype(&glDisable)> disable{"glDisable", found};
  GlCall<decltype(&glViewport)> viewport{"glViewport", found};
  GlCall<decltype(&glPixelStorei)> pixelStorei{"glPixelStorei", found};
  GlCall<decltype(&glTexParameteri)> texParameteri{"glTexParameteri", found};
  GlCall<decltype(&glTexImage2D)> texImage2D{"glTexImage2D", found};
  GlCall<decltype(&glTexSubImage2D)> texSubImage2D{"glTexSubImage2D", found};
  GlCall<decltype(&glBegin)> begin{"glBegin", found};
  GlCall<decltype(&glEnd)> end{"glEnd", found};
  GlCall<decltype(&glTexCoord2f)> texCoord2f{"glTexCoord2f", found};
  GlCall<decltype(&glVertex2f)> vertex2f{"glVertex2f", found};
  GlCall<PFNGLCREATESHADERPROC> createShader{"glCreateShader", found};
  GlCall<PFNGLSHADERSOURCEPROC> shaderSource{"glShaderSource", found};
  GlCall<PFNGLCOMPILESHADERPROC> compileShader{"glCompileShader", found};
  GlCall<PFNGLGETSHADERIVPROC> getShaderiv{"glGetShaderiv", found};
  GlCall<PFNGLATTACHSHADERPROC> attachShader{"glAttachShader", found};
  GlCall<PFNGLDELETESHADERPROC> deleteShader{"glDeleteShader", found};
  GlCall<PFNGLCREATEPROGRAMPROC> createProgram{"glCreateProgram", found};
  GlCall<PFNGLLINKPROGRAMPROC> linkProgram{"glLinkProgram", found};
  GlCall<PFNGLGETPROGRAMIVPROC> getProgramiv{"glGetProgramiv", found};
  GlCall<PFNGLUSEPROGRAMPROC> useProgram{"glUseProgram", found};
  GlCall<PFNGLDELETEPROGRAMPROC> deleteProgram{"glDeleteProgram", found};
};

namespace {

// The corners come in the window's own coordinates, and the texture's rows from the top, as the picture's.
constexpr const char* kPlace =
    "varying vec2 at;\n"
    "void main() { gl_Position = gl_Vertex; at = gl_MultiTexCoord0.xy; }\n";
// The pixels as they are, the picture's unset fourth byte too.
constexpr const char* kTake =
    "uniform sampler2D frame;\n"
    "varying vec2 at;\n"
    "void main() { gl_FragColor = texture2D(frame, at); }\n";

unsigned compiled(const GlCopy::Calls& gl, GLenum kind, const char* source) {
  const GLuint shader = gl.createShader(kind);
  gl.shaderSource(shader, 1, &source, nullptr);
  gl.compileShader(shader);
  GLint done = GL_FALSE;
  gl.getShaderiv(shader, GL_COMPILE_STATUS, &done);
  if (done == GL_TRUE) return shader;
  gl.deleteShader(shader);
  return 0;
}

unsigned linked(const GlCopy::Calls& gl) {
  const GLuint place = compiled(gl, GL_VERTEX_SHADER, kPlace);
  const GLuint take = compiled(gl, GL_FRAGMENT_SHADER, kTake);
  GLuint program = 0;
  if (place && take) {
    program = gl.createProgram();
    gl.attachShader(program, place);
    gl.attachShader(program, take);
    gl.linkProgram(program);
    GLint done = GL_FALSE;
    gl.getProgramiv(program, GL_LINK_STATUS, &done);
    if (done != GL_TRUE) gl.deleteProgram(std::exchange(program, 0));
  }
  // Deleted shaders stay while the program holds them.
  if (place) gl.deleteShader(place);
  if (take) gl.deleteShader(take);
  return program;
}

}  // namespace

void leaveOutDepthBuffer() { SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); }

std::unique_ptr<GlCopy> GlCopy::make(SDL_Renderer* window, SDL_Texture* texture, int width, int height) {
  auto calls = std::make_unique<Calls>();
  if (!calls->found) return nullptr;
  const Calls& gl = *calls;
  SDL_RenderFlush(window);
  // Binding an SDL texture makes its renderer's context current too.
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return nullptr;
  GLint bound = 0, alpha = 0;
  gl.getIntegerv(GL_TEXTURE_BINDING_2D, &bound);  // none where SDL takes rectangle textures
  // A back buffer with alpha would take the picture's unset fourth byte. Forced opaque in the draw, Mesa's llvmpipe
  // (22.3) swaps red and blue where it copies straight, so such a window is left to OpenGL's own drawing.
  gl.getIntegerv(GL_ALPHA_BITS, &alpha);
  const unsigned program = bound && alpha == 0 ? linked(gl) : 0;
  if (program) {
    // Unsized, the texture takes the order of bytes it is given, so an upload is a plain copy.
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  SDL_GL_UnbindTexture(texture);
  if (!program) return nullptr;
  return std::unique_ptr<GlCopy>(new GlCopy(window, texture, width, height, std::move(calls), program));
}

GlCopy::GlCopy(SDL_Renderer* window, SDL_Texture* texture, int width, int height, std::unique_ptr<Calls> calls,
               unsigned program)
    : window_(window), texture_(texture), width_(width), height_(height), calls_(std::move(calls)), program_(program) {}

GlCopy::~GlCopy() {
  if (SDL_GL_BindTexture(texture_, nullptr, nullptr) != 0) return;
  calls_->deleteProgram(program_);
  SDL_GL_UnbindTexture(texture_);
}

void GlCopy::put(const void* pixels, int pitch, const std::vector<ShownBox>& boxes, bool whole) {
  if (SDL_GL_BindTexture(texture_, nullptr, nullptr) != 0) return;
  const Calls& gl = *calls_;
  // What SDL set and keeps a note of, to be put back.
  GLint rowLength = 0, program = 0;
  std::array<GLint, 4> viewport{};
  gl.getIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
  gl.getIntegerv(GL_CURRENT_PROGRAM, &program);
  gl.getIntegerv(GL_VIEWPORT, viewport.data());
  const bool blending = gl.isEnabled(GL_BLEND) == GL_TRUE, clipped = gl.isEnabled(GL_SCISSOR_TEST) == GL_TRUE;

  // Straight from the picture, row by row at its own pitch.
  gl.pixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
  const auto* const bytes = static_cast<const unsigned char*>(pixels);
  for (const ShownBox& box : boxes)
    gl.texSubImage2D(GL_TEXTURE_2D, 0, box.left, box.top, box.width, box.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     bytes + static_cast<long>(box.top) * pitch + box.left * 4L);
  gl.pixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);

  if (blending) gl.disable(GL_BLEND);
  if (clipped) gl.disable(GL_SCISSOR_TEST);
  // The picture goes at the top left of the window, which may be larger.
  int windowWidth = width_, windowHeight = height_;
  SDL_GetRendererOutputSize(window_, &windowWidth, &windowHeight);
  gl.viewport(0, 0, windowWidth, windowHeight);
  gl.useProgram(program_);
  // All boxes in one draw, two triangles each, as each draw costs the driver a pass of its own.
  const float width = static_cast<float>(width_), height = static_cast<float>(height_);
  const float across = static_cast<float>(windowWidth), down = static_cast<float>(windowHeight);
  gl.begin(GL_TRIANGLES);
  for (const ShownBox& box : whole ? std::vector{ShownBox{0, 0, width_, height_}} : boxes) {
    const float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
    const float right = left + static_cast<float>(box.width), bottom = top + static_cast<float>(box.height);
    for (const auto& [x, y] : {std::pair{left, top}, std::pair{right, top}, std::pair{right, bottom},
                               std::pair{left, top}, std::pair{right, bottom}, std::pair{left, bottom}}) {
      gl.texCoord2f(x / width, y / height);
      gl.vertex2f(2 * x / across - 1, 1 - 2 * y / down);
    }
  }
  gl.end();
  gl.useProgram(program);
  gl.viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (clipped) gl.enable(GL_SCISSOR_TEST);
  if (blending) gl.enable(GL_BLEND);
  SDL_GL_UnbindTexture(texture_);
}

}  // namespace tessara
