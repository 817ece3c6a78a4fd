// The least that a frame can cost on this machine: a bare SDL and OpenGL ES loop that draws one opaque backdrop and
// 150 blended sprites, in two calls. It shares no code with the game. It prints a line when its first frame is
// finished, and then its median frame in milliseconds and its peak memory in MiB.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The frame's size in pixels, and the number of blended quads that go into the second draw call.
constexpr int width = 1280;
constexpr int height = 720;
constexpr int sprites = 150;

// The sampler uniform is never set: it starts at 0, which is also the texture unit that is active
// by default, so the texture bound last is the one drawn.
void useProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec4 corner; varying vec2 at;"
                             "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); at = corner.zw; }");
    attach(GL_FRAGMENT_SHADER, "precision highp float; uniform highp sampler2D image; varying vec2 at;"
                               "void main() { gl_FragColor = texture2D(image, at); }");
    // A location takes effect at the next link, so this must come before it. It lets main use
    // attribute 0 without asking for its number.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

// Fills all four channels with one level, so 255 gives opaque white and 128 gives white at about
// half opacity with its colour already multiplied by alpha.
GLuint plainTexture(int across, int down, GLubyte level) {
    const std::vector<GLubyte> pixels(across * down * 4, level);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, across, down, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter wants mipmaps, and without them the texture would be incomplete. OpenGL
    // ES 2.0 also asks for clamping where a side is no power of two, as with 1280 x 720.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Appends two triangles, each vertex as x, y, u, v. Pixels become clip coordinates from -1 to 1:
// with x = 0 and across = 1280, the corners lie at 0 * 2 / 1280 - 1 = -1 and 1280 * 2 / 1280 - 1 =
// 1.
void addQuad(std::vector<float>& vertices, int x, int y, int across, int down) {
    constexpr float corners[][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto [u, v] : corners)
        vertices.insert(vertices.end(), {(x + u * across) * 2 / width - 1, (y + v * down) * 2 / height - 1, u, v});
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
    // At least one frame is required, because the median below reads an element of the list.
    if (frames < 1 || !window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "the floor cannot draw: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    useProgram();
    const GLuint backdrop = plainTexture(width, height, 255);
    const GLuint sprite = plainTexture(128, 64, 128);
    std::vector<float> vertices;
    addQuad(vertices, 0, 0, width, height);
    for (int i = 0; i < sprites; ++i)
        addQuad(vertices, i % 15 * 80, i / 15 * 70, 128, 64);
    glEnableVertexAttribArray(0);
    // OpenGL reads straight from the vector at each draw, so the pointer is taken after the last
    // quad is added, as growth could move the data.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> times;
    while (std::ssize(times) < frames) {
        const auto start = std::chrono::steady_clock::now();
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, backdrop);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, sprite);
        glDrawArrays(GL_TRIANGLES, 6, 6 * sprites);
        // Waits until the drawing is done; otherwise the clock would stop once the commands were
        // merely queued.
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (times.size() == 1) {
            // One write, as the game tells it, which needs no buffer of the standard output yet.
            static_cast<void>(write(STDOUT_FILENO, "first frame\n", 12));
        }
    }

    std::ranges::sort(times);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB, hence the division.
    std::printf("%f %f\n", times[times.size() / 2], usage.ru_maxrss / 1024.0);
    SDL_Quit();
}
