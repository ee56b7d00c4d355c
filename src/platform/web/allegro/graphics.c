/* The graphics driver of a web page. */
#include "browser.h"

/* ------------------------------------------------------------------ */
/* Graphics: a memory screen whose drawn rows go to the canvas           */

static BITMAP *screen_bitmap = NULL;
static unsigned char *screen_memory = NULL;
static unsigned char *canvas_rgba = NULL; /* what the canvas shows, RGBA */
int screen_w = 0, screen_h = 0;
static int screen_depth = 0;
static int drawn_top = 0, drawn_bottom = -1; /* rows drawn since the last frame */
static int frame_requested = FALSE;
int drawn_since_rest = FALSE; /* the program drew on the screen */

/* Every drawing routine asks for a row through this before it writes it:
 * the row is noted as drawn. */
static uintptr_t screen_write_line(BITMAP *bmp, int line)
{
   drawn_since_rest = TRUE;
   if (drawn_bottom < drawn_top) {
      drawn_top = drawn_bottom = line;
   }
   else {
      if (line < drawn_top)
         drawn_top = line;
      if (line > drawn_bottom)
         drawn_bottom = line;
   }
   return (uintptr_t)bmp->line[line];
}

/* One screen pixel as red, green, blue. */
static void screen_pixel_rgb(const unsigned char *row, int x, int y, unsigned char *rgb)
{
   uint32_t c;
   switch (screen_depth) {
      case 32:
         c = ((const uint32_t *)row)[x];
         break;
      case 24:
         c = row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
         break;
      default: {
         int p = getpixel(screen_bitmap, x, y);
         rgb[0] = getr_depth(screen_depth, p);
         rgb[1] = getg_depth(screen_depth, p);
         rgb[2] = getb_depth(screen_depth, p);
         return;
      }
   }
   rgb[0] = c >> 16;
   rgb[1] = c >> 8;
   rgb[2] = c;
}

/* Bring the canvas up to date: the pixels of the drawn rows that differ
 * from what it shows, as one rectangle. */
void browser_frame(void)
{
   int x, y, left = screen_w, right = -1, top = screen_h, bottom = -1;
   frame_requested = FALSE;
   if (!screen_bitmap || drawn_bottom < drawn_top)
      return;
   for (y = drawn_top; y <= drawn_bottom && y < screen_h; y++) {
      const unsigned char *row = screen_bitmap->line[y];
      unsigned char *shown = canvas_rgba + (size_t)y * screen_w * 4;
      for (x = 0; x < screen_w; x++, shown += 4) {
         unsigned char rgb[3];
         screen_pixel_rgb(row, x, y, rgb);
         if (rgb[0] == shown[0] && rgb[1] == shown[1] && rgb[2] == shown[2])
            continue;
         shown[0] = rgb[0];
         shown[1] = rgb[1];
         shown[2] = rgb[2];
         if (x < left)
            left = x;
         if (x > right)
            right = x;
         if (y < top)
            top = y;
         bottom = y;
      }
   }
   drawn_top = 0;
   drawn_bottom = -1;
   if (right < left)
      return;
   EM_ASM({
      var rgba = new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4);
      Module['canvasContext'].putImageData(new ImageData(rgba, $1, $2), 0, 0, $3, $4, $5, $6);
      if (Module['onFrame'])
         Module['onFrame']($3, $4, $5, $6);
   }, canvas_rgba, screen_w, screen_h, left, top, right - left + 1, bottom - top + 1);
}

/* Ask for a frame when something was drawn: it is sent with the browser's
 * next paint, however often the program draws meanwhile. */
void request_frame_if_drawn(void)
{
   if (frame_requested || !screen_bitmap || drawn_bottom < drawn_top)
      return;
   frame_requested = TRUE;
   EM_ASM({ requestAnimationFrame(function() { Module['_browser_frame'](); }); });
}

static BITMAP *gfx_init(int w, int h, int v_w, int v_h, int color_depth);
static void gfx_exit(BITMAP *b);
static void gfx_vsync(void) { }

/* The pointer is the page's own: the canvas shows it, or hides it. */
static int gfx_set_mouse_sprite(BITMAP *sprite, int xfocus, int yfocus)
{
   (void)sprite;
   (void)xfocus;
   (void)yfocus;
   return 0;
}

static int gfx_show_mouse(BITMAP *bmp, int x, int y)
{
   (void)bmp;
   (void)x;
   (void)y;
   EM_ASM({ Module['canvas'].style.cursor = 'default'; });
   return 0;
}

static void gfx_hide_mouse(void) { EM_ASM({ Module['canvas'].style.cursor = 'none'; }); }

static void gfx_move_mouse(int x, int y)
{
   (void)x;
   (void)y;
}

GFX_DRIVER gfx_browser = {
   GFX_BROWSER, empty_string, empty_string, "Canvas",
   gfx_init, gfx_exit,
   NULL, gfx_vsync, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL,
   gfx_set_mouse_sprite, gfx_show_mouse, gfx_hide_mouse, gfx_move_mouse,
   NULL, NULL, NULL, NULL, NULL,
   0, 0, TRUE, 0, 0, 0, 0, TRUE /* windowed */
};

static BITMAP *gfx_init(int w, int h, int v_w, int v_h, int color_depth)
{
   const int bpp = BYTES_PER_PIXEL(color_depth);
   size_t i;
   if ((v_w && v_w != w) || (v_h && v_h != h)) {
      ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("No virtual screens"));
      return NULL;
   }
   /* The colour layout of the desktop drivers, 0xRRGGBB: programs write
    * colours as such numbers (Allegro's own default puts red low). */
   _rgb_r_shift_15 = 10;
   _rgb_g_shift_15 = 5;
   _rgb_b_shift_15 = 0;
   _rgb_r_shift_16 = 11;
   _rgb_g_shift_16 = 5;
   _rgb_b_shift_16 = 0;
   _rgb_r_shift_24 = 16;
   _rgb_g_shift_24 = 8;
   _rgb_b_shift_24 = 0;
   _rgb_r_shift_32 = 16;
   _rgb_g_shift_32 = 8;
   _rgb_b_shift_32 = 0;
   _rgb_a_shift_32 = 24;
   free(screen_memory);
   free(canvas_rgba);
   screen_memory = calloc((size_t)w * h, bpp);
   canvas_rgba = malloc((size_t)w * h * 4);
   if (!screen_memory || !canvas_rgba)
      return NULL;
   for (i = 0; i < (size_t)w * h; i++) {
      canvas_rgba[4 * i] = canvas_rgba[4 * i + 1] = canvas_rgba[4 * i + 2] = 0;
      canvas_rgba[4 * i + 3] = 255;
   }
   screen_bitmap = _make_bitmap(w, h, (uintptr_t)screen_memory, &gfx_browser, color_depth, w * bpp);
   if (!screen_bitmap)
      return NULL;
   screen_bitmap->write_bank = screen_write_line;
   screen_w = w;
   screen_h = h;
   screen_depth = color_depth;
   drawn_top = 0;
   drawn_bottom = -1;
   gfx_browser.w = w;
   gfx_browser.h = h;
   gfx_browser.vid_mem = w * h * bpp;
   EM_ASM({
      var canvas = Module['canvas'];
      canvas.width = $0;
      canvas.height = $1;
      var context = canvas.getContext('2d', { alpha: false });
      context.fillStyle = '#000';
      context.fillRect(0, 0, $0, $1);
      Module['canvasContext'] = context;
      if (Module['onScreenSize'])
         Module['onScreenSize']($0, $1);
   }, w, h);
   return screen_bitmap;
}

/* The canvas keeps its last picture: a message is shown over it. */
static void gfx_exit(BITMAP *b)
{
   (void)b;
   browser_frame();
   screen_bitmap = NULL;
}

