<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CClinicalDock</name>
    <message>
        <source>Clinical Summary</source>
        <translation>خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Clinical summary figures</source>
        <translation>شاخص‌های خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Clinical summary notes</source>
        <translation>یادداشت‌های خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>شاخص</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Both ears</source>
        <translation>هر دو گوش</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ندارد</translation>
    </message>
    <message>
        <source>Computed by Kel from the plotted thresholds</source>
        <translation>محاسبه‌شده توسط Kel از آستانه‌های رسم‌شده</translation>
    </message>
    <message>
        <source>%1, dB HL
%2</source>
        <translation>%1، dB HL
%2</translation>
    </message>
    <message>
        <source>WHO 2021 grade
%1</source>
        <translation>درجهٔ WHO ۲۰۲۱
%1</translation>
    </message>
    <message>
        <source>Hearing handicap, %
AAO-HNS/AMA 1979
%1</source>
        <translation>معلولیت شنوایی، ٪
AAO-HNS/AMA ۱۹۷۹
%1</translation>
    </message>
    <message>
        <source>Type of loss
%1</source>
        <translation>نوع کم‌شنوایی
%1</translation>
    </message>
    <message>
        <source>Air-bone gap, dB
%1 Hz</source>
        <translation>فاصلهٔ هوایی-استخوانی، دسی‌بل
%1 هرتز</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1، %2: %3</translation>
    </message>
    <message>
        <source>%1, WHO 2021 grade: %2</source>
        <translation>%1، درجهٔ WHO ۲۰۲۱: %2</translation>
    </message>
    <message>
        <source>%1, hearing handicap: %2</source>
        <translation>%1، معلولیت شنوایی: %2</translation>
    </message>
    <message>
        <source>%1, type of loss: %2</source>
        <translation>%1، نوع کم‌شنوایی: %2</translation>
    </message>
</context>
<context>
    <name>CConflictDlg</name>
    <message>
        <source>Examination Changed on Another PC</source>
        <translation>معاینه در رایانهٔ دیگری تغییر کرده است</translation>
    </message>
    <message>
        <source>The examination of %1 was saved into the register by %2 on %3 at %4, after this PC opened it. This PC&apos;s examination is saved in its file &quot;%5&quot;.

Keep Both: the register keeps both, as two examinations.
Replace: this PC&apos;s examination replaces the one saved on %3.
Cancel: the register keeps the one saved on %3; this save is in its file only.</source>
        <translation>معاینهٔ %1 پس از آنکه این رایانه آن را باز کرد، توسط %2 روی %3 در %4 در دفتر بیماران ذخیره شد. معاینهٔ این رایانه در فایل خود «%5» ذخیره شده است.

نگه‌داشتن هر دو: دفتر بیماران هر دو را به‌صورت دو معاینه نگه می‌دارد.
جایگزینی: معاینهٔ این رایانه جایگزین معاینهٔ ذخیره‌شده روی %3 می‌شود.
انصراف: دفتر بیماران معاینهٔ ذخیره‌شده روی %3 را نگه می‌دارد؛ این ذخیره فقط در فایل خودش است.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>نگه‌داشتن هر دو (&amp;K)</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>نگه‌داشتن هر دو</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>جایگزینی (&amp;R)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>this patient</source>
        <translation>این بیمار</translation>
    </message>
</context>
<context>
    <name>CHistoryView</name>
    <message>
        <source>Hearing History</source>
        <translation>سابقهٔ شنوایی</translation>
    </message>
    <message>
        <source>Audiograms and threshold shifts</source>
        <translation>ادیوگرام‌ها و تغییر آستانه‌ها</translation>
    </message>
    <message>
        <source>The register&apos;s copy of &quot;%1&quot; cannot be shown: %2.</source>
        <translation>نسخهٔ دفتر بیماران از «%1» نمایش داده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Hearing history page</source>
        <translation>صفحهٔ سابقهٔ شنوایی</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>چاپ... (&amp;P)</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>ذخیره به‌صورت PDF... (&amp;D)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written.</source>
        <translation>فایل PDF «%1» نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>از چاپگر «%1» نمی‌توان استفاده کرد.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>ذخیره به‌صورت PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>فایل‌های PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CImportProgress</name>
    <message>
        <source>Import Folder into Register</source>
        <translation>ورود پوشه به دفتر بیماران</translation>
    </message>
    <message>
        <source>Looking for examinations in &quot;%1&quot;...</source>
        <translation>جست‌وجوی معاینه‌ها در «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 از %2: %3</translation>
    </message>
    <message>
        <source>The import was cancelled; what was registered stays in the register.</source>
        <translation>ورود لغو شد؛ آنچه ثبت شده است در دفتر بیماران می‌ماند.</translation>
    </message>
    <message>
        <source>Registered: %1. Already in the register: %2. Refused: %3.</source>
        <translation>ثبت‌شده: %1. از پیش در دفتر بیماران: %2. پذیرفته‌نشده: %3.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... و %1 مورد دیگر.</translation>
    </message>
    <message>
        <source>Not registered:
%1</source>
        <translation>ثبت‌نشده:
%1</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Register Password</source>
        <translation>گذرواژهٔ دفتر بیماران</translation>
    </message>
    <message>
        <source>%1 asks for a password. Kel keeps it until it ends and stores it nowhere; to be asked no more, put it into ~/.pgpass.</source>
        <translation>%1 گذرواژه می‌خواهد. Kel آن را تا پایان کار خود نگه می‌دارد و هیچ‌جا ذخیره نمی‌کند؛ برای اینکه دیگر پرسیده نشود، آن را در ~/.pgpass بگذارید.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>گذرواژه (&amp;P):</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
</context>
<context>
    <name>CPatientsWnd</name>
    <message>
        <source>Patients</source>
        <translation>بیماران</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>جست‌وجو (&amp;S):</translation>
    </message>
    <message>
        <source>Part of a name, family or number</source>
        <translation>بخشی از نام، نام خانوادگی یا شماره</translation>
    </message>
    <message>
        <source>P&amp;atients:</source>
        <translation>بیماران (&amp;A):</translation>
    </message>
    <message>
        <source>E&amp;xaminations:</source>
        <translation>معاینه‌ها (&amp;X):</translation>
    </message>
    <message>
        <source>Examinations</source>
        <translation>معاینه‌ها</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>Register message</source>
        <translation>پیام دفتر بیماران</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>باز کردن (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>مقایسه (&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>No patient matches &quot;%1&quot;.</source>
        <translation>بیماری با «%1» یافت نشد.</translation>
    </message>
    <message>
        <source>The first %1 patients are listed: type more to find others.</source>
        <translation>%1 بیمار نخست فهرست شده‌اند: برای یافتن دیگران، بیشتر تایپ کنید.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; %2.

Restore the register&apos;s copy of this examination (saved on %3 by %4, %5) into a file you choose, and open it?</source>
        <translation>فایل «%1» %2.

نسخهٔ دفتر بیماران از این معاینه (ذخیره‌شده روی %3 توسط %4، %5) در فایلی که انتخاب می‌کنید بازیابی و باز شود؟</translation>
    </message>
    <message>
        <source>has changed since the examination was registered</source>
        <translation>پس از ثبت معاینه تغییر کرده است</translation>
    </message>
    <message>
        <source>cannot be read on this PC</source>
        <translation>روی این رایانه خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>is not there</source>
        <translation>وجود ندارد</translation>
    </message>
    <message>
        <source>The examination could not be restored into &quot;%1&quot;: %2.</source>
        <translation>معاینه در «%1» بازیابی نشد: %2.</translation>
    </message>
</context>
<context>
    <name>CRegisterClient</name>
    <message>
        <source>The examination is in its file &quot;%1&quot;; the register, made by a newer Kel, is not written to.</source>
        <translation>معاینه در فایل خود «%1» است؛ در دفتر بیماران، که با Kel جدیدتری ساخته شده است، نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>The examination is saved in its file &quot;%1&quot;; it will be registered at the next save.</source>
        <translation>معاینه در فایل خود «%1» ذخیره شد؛ در ذخیرهٔ بعدی ثبت می‌شود.</translation>
    </message>
    <message>
        <source>The examination &quot;%1&quot; is not in the register yet; it will be registered at the next save.</source>
        <translation>معاینهٔ «%1» هنوز در دفتر بیماران نیست؛ در ذخیرهٔ بعدی ثبت می‌شود.</translation>
    </message>
    <message>
        <source>The examination is saved in its file &quot;%1&quot;; the register keeps the version saved on %2.</source>
        <translation>معاینه در فایل خود «%1» ذخیره شد؛ دفتر بیماران نسخهٔ ذخیره‌شده روی %2 را نگه می‌دارد.</translation>
    </message>
</context>
<context>
    <name>CRegisterDlg</name>
    <message>
        <source>Register</source>
        <translation>دفتر بیماران</translation>
    </message>
    <message>
        <source>&amp;Off: the examinations are kept in their files only</source>
        <translation>خاموش: معاینه‌ها فقط در فایل‌های خود نگه‌داری می‌شوند (&amp;O)</translation>
    </message>
    <message>
        <source>On this &amp;PC, in a file of this user&apos;s</source>
        <translation>روی همین رایانه، در فایلی از آنِ این کاربر (&amp;P)</translation>
    </message>
    <message>
        <source>On the clinic&apos;s &amp;server (PostgreSQL), shared by the clinic&apos;s PCs</source>
        <translation>روی سرور کلینیک (PostgreSQL)، مشترک میان رایانه‌های کلینیک (&amp;S)</translation>
    </message>
    <message>
        <source>The server&apos;s password is never stored by Kel: it is read from ~/.pgpass, or Kel asks for it once a session. &quot;Setting up the clinic&apos;s server&quot; in the user guide tells the clinic&apos;s IT person what to prepare.</source>
        <translation>Kel هرگز گذرواژهٔ سرور را ذخیره نمی‌کند: گذرواژه از ~/.pgpass خوانده می‌شود، یا Kel در هر نشست یک بار آن را می‌پرسد. بخش «راه‌اندازی سرور کلینیک» در راهنمای کاربر به مسئول فناوری اطلاعات کلینیک می‌گوید چه چیزی را آماده کند.</translation>
    </message>
    <message>
        <source>KEL_REGISTER is set in this program&apos;s environment: it is used instead of what is chosen here.</source>
        <translation>KEL_REGISTER در محیط این برنامه تعیین شده است: به‌جای آنچه اینجا انتخاب می‌شود، همان به کار می‌رود.</translation>
    </message>
    <message>
        <source>Where the register is</source>
        <translation>محل دفتر بیماران</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>فایل (&amp;F):</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>میزبان (&amp;H):</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>نام یا نشانی سرور</translation>
    </message>
    <message>
        <source>5432 (the usual)</source>
        <translation>۵۴۳۲ (معمول)</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>درگاه (&amp;R):</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>درگاه</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>پایگاه داده (&amp;D):</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>پایگاه داده</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>کاربر (&amp;U):</translation>
    </message>
    <message>
        <source>User</source>
        <translation>کاربر</translation>
    </message>
</context>
<context>
    <name>CRegisterList</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Last examination</source>
        <translation>آخرین معاینه</translation>
    </message>
    <message>
        <source>Examinations</source>
        <translation>معاینه‌ها</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Audiologist</source>
        <translation>شنوایی‌شناس</translation>
    </message>
    <message>
        <source>PTA right</source>
        <translation>PTA راست</translation>
    </message>
    <message>
        <source>PTA left</source>
        <translation>PTA چپ</translation>
    </message>
    <message>
        <source>Grade right</source>
        <translation>درجهٔ راست</translation>
    </message>
    <message>
        <source>Grade left</source>
        <translation>درجهٔ چپ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>زمان ذخیره</translation>
    </message>
    <message>
        <source>Pure-tone average of air conduction over 500, 1000, 2000 and 4000 Hz, dB HL</source>
        <translation>میانگین تون خالص هدایت هوایی در ۵۰۰، ۱۰۰۰، ۲۰۰۰ و ۴۰۰۰ هرتز، dB HL</translation>
    </message>
    <message>
        <source>Hearing-loss grade (WHO 2021) of the ear&apos;s 500/1000/2000/4000 Hz average</source>
        <translation>درجهٔ کم‌شنوایی (WHO ۲۰۲۱) بر پایهٔ میانگین ۵۰۰/۱۰۰۰/۲۰۰۰/۴۰۰۰ هرتز گوش</translation>
    </message>
</context>
<context>
    <name>CRegisterWorker</name>
    <message>
        <source>the examination is no longer in the register</source>
        <translation>این معاینه دیگر در دفتر بیماران نیست</translation>
    </message>
</context>
<context>
    <name>ExamRecord</name>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>باز نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>فایل نیست</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is damaged or it is not a Kel document</source>
        <translation>آسیب دیده است یا سند Kel نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>FolderImport</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is not a folder that can be read</source>
        <translation>پوشه‌ای خواندنی نیست</translation>
    </message>
</context>
<context>
    <name>HistoryDrawing</name>
    <message>
        <source>Right</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Thresholds of the first series, in dB HL. Shift: the later threshold minus the earlier.</source>
        <translation>آستانه‌های سری نخست، بر حسب dB HL. تغییر: آستانهٔ بعدی منهای آستانهٔ قبلی.</translation>
    </message>
    <message>
        <source>* a shift of 10 dB or more, either way.   NR: no response at that level: no shift is given.</source>
        <translation>* تغییر ۱۰ دسی‌بل یا بیشتر، در هر جهت.   NR: بدون پاسخ در آن سطح: تغییری داده نمی‌شود.</translation>
    </message>
    <message>
        <source>Hearing history: %1</source>
        <translation>سابقهٔ شنوایی: %1</translation>
    </message>
    <message>
        <source>Hearing history: %1, No. %2</source>
        <translation>سابقهٔ شنوایی: %1، شمارهٔ %2</translation>
    </message>
    <message>
        <source>%1: %2   %3   saved %4 by %5</source>
        <translation>%1: %2   %3   ذخیره‌شده در %4 توسط %5</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(بدون تاریخ)</translation>
    </message>
    <message>
        <source>Earlier, dotted</source>
        <translation>قبلی، نقطه‌چین</translation>
    </message>
    <message>
        <source>Later, solid</source>
        <translation>بعدی، خط پیوسته</translation>
    </message>
</context>
<context>
    <name>RegisterConfig</name>
    <message>
        <source>&quot;%1&quot; is not a key=value pair</source>
        <translation>«%1» یک جفت key=value نیست</translation>
    </message>
    <message>
        <source>the quoted value of &quot;%1&quot; is not closed</source>
        <translation>گیومهٔ مقدار «%1» بسته نشده است</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number</source>
        <translation>«%1» شمارهٔ درگاه نیست</translation>
    </message>
    <message>
        <source>the address cannot be read (%1)</source>
        <translation>نشانی خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>the register</source>
        <translation>دفتر بیماران</translation>
    </message>
    <message>
        <source>the register file &quot;%1&quot;</source>
        <translation>فایل دفتر بیماران «%1»</translation>
    </message>
    <message>
        <source>the register &quot;%1&quot; on the server &quot;%2&quot;%3%4</source>
        <translation>دفتر بیماران «%1» روی سرور «%2»%3%4</translation>
    </message>
    <message>
        <source>this PC (local socket)</source>
        <translation>همین رایانه (سوکت محلی)</translation>
    </message>
    <message>
        <source> (port %1)</source>
        <translation> (درگاه %1)</translation>
    </message>
    <message>
        <source> as &quot;%1&quot;</source>
        <translation> با کاربر «%1»</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. The register is off.</source>
        <translation>%1 خوانده نمی‌شود: %2. دفتر بیماران خاموش است.</translation>
    </message>
</context>
<context>
    <name>RegisterConnection</name>
    <message>
        <source>Qt&apos;s driver %1 (package %2) is not installed</source>
        <translation>درایور %1 از Qt (بستهٔ %2) نصب نشده است</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>پوشهٔ «%1» ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>schema %1; this Kel knows schema %2 and older</source>
        <translation>طرح‌وارهٔ %1؛ این Kel طرح‌وارهٔ %2 و پیش از آن را می‌شناسد</translation>
    </message>
</context>
<context>
    <name>RegisterFault</name>
    <message>
        <source>%1 is turned off.</source>
        <translation>%1 خاموش است.</translation>
    </message>
    <message>
        <source>Option &gt; Register... (or KEL_REGISTER) turns it on.</source>
        <translation>با تنظیمات &gt; دفتر بیماران... (یا KEL_REGISTER) روشن می‌شود.</translation>
    </message>
    <message>
        <source>Kel cannot use %1: %2.</source>
        <translation>Kel نمی‌تواند از %1 استفاده کند: %2.</translation>
    </message>
    <message>
        <source>Install the package named, or ask the clinic&apos;s IT person to.</source>
        <translation>بستهٔ نام‌برده را نصب کنید، یا از مسئول فناوری اطلاعات کلینیک بخواهید آن را نصب کند.</translation>
    </message>
    <message>
        <source>Kel cannot make %1: %2.</source>
        <translation>Kel نمی‌تواند %1 را بسازد: %2.</translation>
    </message>
    <message>
        <source>Check that the folder can be written to, or choose another register under Option &gt; Register....</source>
        <translation>بررسی کنید که بتوان در پوشه نوشت، یا در تنظیمات &gt; دفتر بیماران... دفتر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a register (%2).</source>
        <translation>%1 آسیب دیده است یا دفتر بیماران نیست (%2).</translation>
    </message>
    <message>
        <source>Move the file aside (Kel then starts a new register) or put back a copy from the backup.</source>
        <translation>فایل را به جای دیگری ببرید (Kel آنگاه دفتر تازه‌ای آغاز می‌کند) یا نسخه‌ای از پشتیبان را برگردانید.</translation>
    </message>
    <message>
        <source>%1 holds a database that is not a Kel register.</source>
        <translation>%1 پایگاه داده‌ای دارد که دفتر بیماران Kel نیست.</translation>
    </message>
    <message>
        <source>Choose another file or database under Option &gt; Register....</source>
        <translation>در تنظیمات &gt; دفتر بیماران... فایل یا پایگاه دادهٔ دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Kel cannot reach %1: %2.</source>
        <translation>Kel به %1 دسترسی ندارد: %2.</translation>
    </message>
    <message>
        <source>Check that the server is running and that this PC can reach it, or ask the clinic&apos;s IT person.</source>
        <translation>بررسی کنید که سرور در حال کار باشد و این رایانه به آن دسترسی داشته باشد، یا از مسئول فناوری اطلاعات کلینیک بپرسید.</translation>
    </message>
    <message>
        <source>The server has no database for %1: %2.</source>
        <translation>سرور پایگاه داده‌ای برای %1 ندارد: %2.</translation>
    </message>
    <message>
        <source>Ask the clinic&apos;s IT person to create it (see &quot;Setting up the clinic&apos;s server&quot; in the user guide).</source>
        <translation>از مسئول فناوری اطلاعات کلینیک بخواهید آن را بسازد (بخش «راه‌اندازی سرور کلینیک» در راهنمای کاربر را ببینید).</translation>
    </message>
    <message>
        <source>The server refused the login to %1: %2.</source>
        <translation>سرور ورود به %1 را نپذیرفت: %2.</translation>
    </message>
    <message>
        <source>Check the user under Option &gt; Register... and the password in ~/.pgpass, or ask the clinic&apos;s IT person.</source>
        <translation>کاربر را در تنظیمات &gt; دفتر بیماران... و گذرواژه را در ~/.pgpass بررسی کنید، یا از مسئول فناوری اطلاعات کلینیک بپرسید.</translation>
    </message>
    <message>
        <source>%1 asks for a password.</source>
        <translation>%1 گذرواژه می‌خواهد.</translation>
    </message>
    <message>
        <source>Put it into ~/.pgpass, or type it when Kel asks for it.</source>
        <translation>آن را در ~/.pgpass بگذارید، یا هنگامی که Kel می‌پرسد آن را تایپ کنید.</translation>
    </message>
    <message>
        <source>%1 did not answer in time: %2.</source>
        <translation>%1 به‌موقع پاسخ نداد: %2.</translation>
    </message>
    <message>
        <source>Try again later; if it goes on, ask the clinic&apos;s IT person to look at the server or the network.</source>
        <translation>بعداً دوباره امتحان کنید؛ اگر ادامه یافت، از مسئول فناوری اطلاعات کلینیک بخواهید سرور یا شبکه را بررسی کند.</translation>
    </message>
    <message>
        <source>%1 was made by a newer Kel (%2); this Kel does not write into it.</source>
        <translation>%1 با Kel جدیدتری ساخته شده است (%2)؛ این Kel در آن نمی‌نویسد.</translation>
    </message>
    <message>
        <source>Install the newer Kel on this PC.</source>
        <translation>Kel جدیدتر را روی این رایانه نصب کنید.</translation>
    </message>
    <message>
        <source>%1 reported an error: %2.</source>
        <translation>%1 خطایی گزارش کرد: %2.</translation>
    </message>
    <message>
        <source>If it goes on, ask the clinic&apos;s IT person.</source>
        <translation>اگر ادامه یافت، از مسئول فناوری اطلاعات کلینیک بپرسید.</translation>
    </message>
    <message>
        <source>%1 %2 Kel goes on working with the files.</source>
        <translation>%1 %2 Kel با فایل‌ها به کار ادامه می‌دهد.</translation>
    </message>
</context>
<context>
    <name>RegisterSearch</name>
    <message>
        <source>the copy of the examination does not match its SHA-256</source>
        <translation>نسخهٔ معاینه با SHA-256 خود مطابقت ندارد</translation>
    </message>
</context>
</TS>
